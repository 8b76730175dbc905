// Playing the level scene in tests the way a player does: raw touches through the headless
// driver, found by object name. Loading, the pop-in's end and the debug lines come from the
// level checker's session, so both read the scene alike.
//
//   platform::HeadlessDriver game;
//   LevelPlay::Start(game, 1);                                   // tutorial done, pieces popped in
//   LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(game.engine(), {4.5f, 0, -4.5f}));
//   LevelPlay::TurnSelected(game, 1);                            // one tap on the right-turn button
//   LevelPlay::TurnWorld(game, -1);                              // in world mode: the board turns left
//   game.Seconds(0.2);
//   EXPECT_TRUE(LevelPlay::Solved());
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/board/path.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"

struct LevelPlay {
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

  // The lines of the latest win check, from its first line on.
  static std::vector<std::string> LastCheck() {
    std::vector<std::string> lines = tools::LevelSession::DebugLines();
    auto start = std::find(lines.rbegin(), lines.rend(), tools::LevelSession::CHECK_LINE);
    if (start == lines.rend()) return {};
    return {std::prev(start.base()), lines.end()};
  }

  static bool Solved() { return tools::LevelSession::HasDebugLine(tools::LevelSession::WIN_LINE); }

  // Loads level `levelNum` with the tutorial done (or still to do) and waits until every
  // offered piece can join a road.
  static void Start(platform::HeadlessDriver& game, int levelNum, bool tutorialDone = true) {
    tools::LevelSession::LoadLevel(game.engine(), levelNum, tutorialDone);
    game.Seconds(tools::LevelSession::PiecesReadySeconds(tools::LevelSession::ShownPieces(*Manager(game.engine()))));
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

  // Where each offered piece floats at home, by name: read while every one of them still floats.
  static std::map<std::string, glm::vec3> Homes(const engine::Engine& e) {
    std::map<std::string, glm::vec3> homes;
    for (engine::GameObject* child : Manager(e)->nodeFloatingPaths->Children()) homes[child->name] = child->transform().Position();
    return homes;
  }

  // Where a piece may be once its finger is up: one of the placed pieces on a cell of the
  // board, its connectors live, or one of the floating pieces at its home.
  static ::testing::AssertionResult AtRest(const engine::Engine& e, const Path& p,
                                           const std::map<std::string, glm::vec3>& homes) {
    const GameManager& m = *Manager(e);
    const glm::vec3 at = p.transform().Position();
    const engine::GameObject* parent = p.gameObject().Parent();
    const auto fail = [&](const char* why) {
      return ::testing::AssertionFailure() << p.gameObject().name << " stranded at (" << at.x << ", " << at.y << ", "
                                           << at.z << "): " << why;
    };
    if (p.floating) {
      if (parent != m.nodeFloatingPaths.Get()) return fail("floating outside the floating pieces");
      const glm::vec3 home = homes.at(p.gameObject().name);
      if (std::abs(at.x - home.x) > 1e-3f || std::abs(at.z - home.z) > 1e-3f) return fail("floating away from home");
      return ::testing::AssertionSuccess();
    }
    if (parent != m.nodeWorldPaths.Get()) return fail("placed outside the placed pieces");
    if (!p.connectors->ActiveSelf()) return fail("placed with its connectors off");
    const glm::vec3 local = m.world->transform().InverseTransformPoint(at);
    const auto onGrid = [](float v) {
      for (float g : {-4.5f, -1.5f, 1.5f, 4.5f}) {
        if (std::abs(v - g) < 1e-3f) return true;
      }
      return false;
    };
    if (!onGrid(local.x) || !onGrid(local.z) || std::abs(at.y) > 1e-3f) return fail("placed between cells");
    return ::testing::AssertionSuccess();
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
