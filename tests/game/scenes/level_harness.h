// The level scene in a plain headless engine, with level files the test writes itself in front
// of the game's own.
//
//   LevelHarness h({{"Levels/lv4", R"({"lv": 4, "startPoint": {"name": "base-1"}, ...})"}});
//   h.Load(4);                 // tutorial done; the scene is built and started
//   h.Run(1.5);
//   GameManager& m = h.Manager();
//
// Raw touches go in through h.engine().input().PushFinger, as on a device.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "engine/services/embedded_resources.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "input/touch_input.h"
#include "level_session.h"

struct LevelHarness {
  struct File {
    std::string path;
    std::string text;
  };

  explicit LevelHarness(std::initializer_list<File> levelFiles, engine::Screen screen = {}, double step = 1.0 / 60)
      : LevelHarness(std::vector<File>(levelFiles), screen, step) {}
  explicit LevelHarness(std::vector<File> levelFiles, engine::Screen screen = {}, double step = 1.0 / 60)
      : files(std::move(levelFiles)) {
    ResetGameStatics();
    for (const File& f : files) table.push_back({f.path.c_str(), f.text.c_str(), f.text.size()});
    // The game's own files stand behind the test's: the first entry of a path wins.
    for (const engine::EmbeddedResource& r : engine::EmbeddedResources()) table.push_back(r);
    engine::EngineOptions o;
    o.clock = std::make_unique<engine::FixedStepClock>(step);
    o.resources = table;
    o.screen = screen;
    o.echoLog = false;
    e = std::make_unique<engine::Engine>(std::move(o));
    touch = std::make_unique<touch::TouchInput>(*e);
    e->AddInputStage(*touch);
    RegisterGameScenes(*e);
  }
  LevelHarness(const LevelHarness&) = delete;
  ~LevelHarness() {
    e.reset();  // the scene unsubscribes from the touch package on its way out
    ResetGameStatics();
  }

  engine::Engine& engine() { return *e; }
  engine::Scene& scene() { return e->scene(); }
  GameManager& Manager() { return *scene().FindFirst<GameManager>(); }

  void Load(int levelNum, bool tutorialDone = true) { tools::LevelSession::LoadLevel(*e, levelNum, tutorialDone); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) e->Tick();
  }
  // Ticks until at least `seconds` more have passed on the game clock.
  void Run(double seconds) {
    const double until = e->clock().exactTime + seconds - 1e-9;
    while (e->clock().exactTime < until) e->Tick();
  }

  std::vector<File> files;
  std::vector<engine::EmbeddedResource> table;
  std::unique_ptr<engine::Engine> e;
  std::unique_ptr<touch::TouchInput> touch;
};
