// The engine context: the one place through which game code reaches the scene, the clock
// and every service. Backends build one Engine, register the game's scenes, then call
// Tick() once per frame.
//
//   engine::Engine e(std::move(services));
//   e.RegisterScene("Lobby", BuildLobby);
//   e.LoadScene("Lobby");           // takes effect in step 2 of the next frame
//   while (running) e.Tick();
//
// Frame order (one Tick), which many behaviours rely on:
//   1 clock advances   2 pending scene load   3 pending Starts   4 physics overlaps
//   5 input stages (fingers, swipes, UI clicks, finished HTTP requests)   6 Update
//   7 due routines resume   8 LateUpdate   9 due destroys, freed memory   10 render
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace engine {

// Work that runs in step 5 of every frame, in the order added (touch input, UI clicks, ...).
class InputStage {
 public:
  virtual ~InputStage() = default;
  virtual void ProcessInput(Engine& engine) = 0;
};

// Step 10. Headless uses a renderer that draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Engine& engine) = 0;
};

struct EngineOptions {
  std::unique_ptr<ClockSource> clock = std::make_unique<FixedStepClock>();
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  Scene& scene() { return *scene_; }
  const FrameClock& clock() const { return clock_; }
  Routines& routines() { return routines_; }
  Screen& screen() { return screen_; }
  Physics& physics() { return physics_; }

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  void AddInputStage(InputStage& stage) { inputStages_.push_back(&stage); }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

  void Tick();

 private:
  EngineOptions options_;
  FrameClock clock_;
  Screen screen_;
  Routines routines_;
  Physics physics_;  // before scene_: colliders report to it while the scene tears down
  std::unique_ptr<Scene> scene_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::string pendingScene_;
  std::string activeScene_;
  std::vector<InputStage*> inputStages_;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
