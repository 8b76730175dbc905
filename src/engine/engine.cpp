#include "engine/engine.h"

#include <cstdio>

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Objects go before the scheduler so their routines are stopped by their owners' teardown.
  scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    std::fprintf(stderr, "[error] LoadScene: no scene named \"%s\"\n", name.c_str());
    return;
  }
  pendingScene_ = name;
}

void Engine::Tick() {
  double delta = options_.clock->NextDeltaSeconds();
  clock_.exactTime += delta;
  clock_.time = static_cast<float>(clock_.exactTime);
  clock_.deltaTime = static_cast<float>(delta);
  clock_.frame += 1;
  routines_.SetClock(clock_.exactTime, clock_.frame);

  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    scene_->UnloadAllButSurvivors();
    activeScene_ = name;
    scene_->BuildWith(sceneBuilders_.at(name));
  }
  scene_->RunPendingStarts();
  physics_.Step(*scene_);
  for (InputStage* stage : inputStages_) stage->ProcessInput(*this);
  scene_->RunUpdate();
  routines_.ResumeDue(clock_.exactTime, clock_.frame);
  scene_->RunLateUpdate();
  scene_->RunDueDestroys(clock_.exactTime);
  scene_->FreeDestroyed();
  if (renderer_) renderer_->Render(*this);
}

}  // namespace engine
