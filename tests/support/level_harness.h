// The level scene in the headless harness, with level files the test writes itself in front
// of the game's own, and the game's statics fresh before and after.
//
//   LevelHarness h({{"Levels/lv4", R"({"lv": 4, "startPoint": {"name": "base-1"}, ...})"}});
//   h.Load(4);                 // tutorial done; the scene is built and started
//   h.Seconds(1.5);
//   GameManager& m = h.Manager();
//
// Raw touches go in through h.engine().input().PushFinger, as on a device, or the harness's
// gestures (h.Drag, h.TapUI).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"
#include "support/fresh_game_statics.h"

// FreshGameStatics first: bases are built in order and torn down in reverse.
struct LevelHarness : test_support::FreshGameStatics, platform::HeadlessDriver {
  using File = platform::TextFile;

  explicit LevelHarness(std::initializer_list<File> levelFiles, engine::Screen screen = {},
                        double step = engine::FixedStepClock::DEFAULT_STEP)
      : LevelHarness(std::vector<File>(levelFiles), screen, step) {}
  explicit LevelHarness(std::vector<File> levelFiles = {}, engine::Screen screen = {},
                        double step = engine::FixedStepClock::DEFAULT_STEP)
      : HeadlessDriver(Options(std::move(levelFiles), screen, step)) {}

  static platform::HeadlessOptions Options(std::vector<File> levelFiles, engine::Screen screen, double step) {
    platform::HeadlessOptions o;
    o.resourceFiles = std::move(levelFiles);
    o.screen = screen;
    o.step = step;
    o.setup = RegisterGameScenes;
    return o;
  }

  GameManager& Manager() { return *engine().scene().FindFirst<GameManager>(); }
  void Load(int levelNum, bool tutorialDone = true) { tools::LevelSession::LoadLevel(engine(), levelNum, tutorialDone); }
};
