#include "engine/engine.h"

#include "engine/services/memory_preference_storage.h"
#include "engine/services/offline_http_client.h"

#include "engine/ui/ui_system.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStorage> OrInMemory(std::unique_ptr<PreferenceStorage> storage) {
  return storage ? std::move(storage) : std::make_unique<MemoryPreferenceStorage>();
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      screen_(options_.screen),
      random_(options_.randomSeed),
      preferences_(OrInMemory(std::move(options_.preferences)), log_),
      resources_(options_.resources),
      settings_(std::move(options_.settings)),
      http_(options_.http ? std::move(options_.http) : std::make_unique<OfflineHttpClient>()),
      urlOpener_(std::move(options_.urlOpener)),
      scene_(std::make_unique<Scene>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      input_(*ui_) {
  log_.SetEcho(options_.echoLog);
}

Engine::~Engine() {
  // Objects go before the scheduler so their routines are stopped by their owners' teardown.
  scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : sceneBuilders_) names.push_back(entry.first);
  return names;
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log_.Error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  pendingScene_ = name;
}

void Engine::OpenUrl(const std::string& url) {
  if (!urlOpener_) {
    log_.Warning("No way to open URLs here: " + url);
    return;
  }
  urlOpener_->Open(url);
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
  input_.ApplyPending();
  for (InputStage* stage : inputStages_) stage->ProcessInput(*this);
  ui_->ProcessInput(*this);
  http_->Poll();
  scene_->RunUpdate();
  routines_.ResumeDue(clock_.exactTime, clock_.frame);
  scene_->RunLateUpdate();
  scene_->RunDueDestroys(clock_.exactTime);
  scene_->FreeDestroyed();
  if (renderer_) renderer_->Render(*this);
}

}  // namespace engine
