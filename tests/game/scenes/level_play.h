// Playing the level scene in tests the way a player does: raw touches through the headless
// driver, found by object name.
//
//   platform::HeadlessDriver game;
//   LevelPlay::Start(game, 1);                                   // tutorial done, pieces popped in
//   LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(game.engine(), {4.5f, 0, -4.5f}));
//   LevelPlay::TurnSelected(game, 1);                            // one tap on the right-turn button
//   LevelPlay::TurnWorld(game, -1);                              // in world mode: the board turns left
//   game.Seconds(0.2);
//   EXPECT_TRUE(LevelPlay::Solved(game.engine()));
#pragma once
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/engine.h"
#include "engine/scene.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "platform/headless/headless_driver.h"

struct LevelPlay {
  static constexpr const char* CHECK_START = "Enter CheckIfWin Method";
  static constexpr const char* CHECK_DONE = "Current Object == EndPoint. Done.";

  static GameManager* Manager(const engine::Engine& e) { return e.scene().FindFirst<GameManager>(); }

  // The first object of that name in hierarchy order, inactive ones included.
  static engine::GameObject* Find(const engine::Engine& e, std::string_view name) {
    for (engine::GameObject* root : e.scene().Roots()) {
      if (engine::GameObject* found = FindBelow(*root, name)) return found;
    }
    return nullptr;
  }

  // Board-local cell centre (as in a level file's grid, before the world's turn) to world.
  static glm::vec3 BoardCell(const engine::Engine& e, glm::vec3 local) {
    return Find(e, LevelScene::WORLD)->transform().TransformPoint(local);
  }

  // Every line written to the debug overlay, in order.
  static std::vector<std::string> DebugLines(const engine::Engine&) {
    std::vector<std::string> lines;
    GuiDebugger* overlay = GuiDebugger::Instance.Get();
    if (!overlay || !overlay->text) return lines;
    std::istringstream in(overlay->text->text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The lines of the latest win check, from its first line on.
  static std::vector<std::string> LastCheck(const engine::Engine& e) {
    std::vector<std::string> lines = DebugLines(e);
    auto start = std::find(lines.rbegin(), lines.rend(), CHECK_START);
    if (start == lines.rend()) return {};
    return {std::prev(start.base()), lines.end()};
  }

  static bool Solved(const engine::Engine& e) {
    std::vector<std::string> lines = DebugLines(e);
    return std::find(lines.begin(), lines.end(), CHECK_DONE) != lines.end();
  }

  // Seconds from start-up until the last of `offered` pieces has popped in and joins roads.
  static double PiecesReadySeconds(int offered) { return 0.5 + 0.2 * offered + 0.5 + 0.05; }

  static int OfferedPieces(const engine::Engine& e) {
    int offered = 0;
    for (engine::GameObject* piece : Find(e, LevelScene::FLOATING_PATHS)->Children()) offered += piece->ActiveSelf();
    return offered;
  }

  // Loads level `levelNum` with the tutorial done (or still to do) and waits until every
  // offered piece can join a road.
  static void Start(platform::HeadlessDriver& game, int levelNum, bool tutorialDone = true) {
    engine::Engine& e = game.engine();
    if (!e.HasScene(LevelScene::NAME)) RegisterGameScenes(e);
    if (tutorialDone) {
      e.preferences().SetInt(GameManager::KEY_TUTORIAL_DONE, 1);
    } else {
      e.preferences().DeleteKey(GameManager::KEY_TUTORIAL_DONE);
    }
    GameManager::levelNum = levelNum;
    game.LoadScene(LevelScene::NAME);
    game.Seconds(PiecesReadySeconds(OfferedPieces(e)));
  }

  // Presses the named piece where it shows now, drags it to the screen point of `target` on
  // the ground and lifts the finger there.
  static void DragPiece(platform::HeadlessDriver& game, std::string_view piece, glm::vec3 target,
                        double seconds = 0.4) {
    engine::GameObject* o = Find(game.engine(), piece);
    if (!o) return;
    game.Drag(game.ScreenPointOf(*o), game.ScreenPointOf(target), seconds);
  }

  // Taps the right (positive) or left (negative) piece-turn button once per quarter turn and
  // waits for each turn to end.
  static void TurnSelected(platform::HeadlessDriver& game, int quarterTurns) {
    const char* button = quarterTurns > 0 ? LevelScene::BUTTON_ROTATE_PATH_RIGHT : LevelScene::BUTTON_ROTATE_PATH_LEFT;
    for (int i = 0; i < std::abs(quarterTurns); ++i) {
      game.TapUI(button);
      WaitUntilInteractable(game);
    }
  }

  // The same with the world-turn buttons: positive turns the board clockwise seen from above.
  static void TurnWorld(platform::HeadlessDriver& game, int quarterTurns) {
    const char* button = quarterTurns > 0 ? LevelScene::BUTTON_ROTATE_WORLD_RIGHT : LevelScene::BUTTON_ROTATE_WORLD_LEFT;
    for (int i = 0; i < std::abs(quarterTurns); ++i) {
      game.TapUI(button);
      WaitUntilInteractable(game);
    }
  }

  static void WaitUntilInteractable(platform::HeadlessDriver& game, double limitSeconds = 5) {
    const double until = game.engine().clock().exactTime + limitSeconds;
    while (!Manager(game.engine())->interactable && game.engine().clock().exactTime < until) game.Frames(1);
  }

 private:
  static engine::GameObject* FindBelow(engine::GameObject& o, std::string_view name) {
    if (o.name == name) return &o;
    for (engine::GameObject* child : o.Children()) {
      if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
  }
};
