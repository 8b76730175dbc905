// The whole game from a fresh install, through the player's own input only: the splash, the
// lobby, the level selector, level 1 (with its tutorial) to the win panel, back to the selector
// with level 2 open, level 2, its pause control back to the lobby. The preferences live in a
// real file, read back at the end as the next launch would read them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "game/audio/sound_manager.h"
#include "game/frontend/level_button.h"
#include "game/frontend/level_selector_manager.h"
#include "game/game_registry.h"
#include "game/scenes/lasting_objects.h"
#include "support/level_play.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "level_session.h"
#include "game/board/level_solver.h"
#include "platform/native/file_preference_storage.h"
#include "support/temp_folder.h"

namespace {

using tools::LevelSession;

struct Move {
  std::string piece;
  BoardCell cell;
  int quarterTurns;
};

// A solution found on a side engine that plays the same level file: piece names, board cells
// and turns carry over, since both load the level the same way.
std::vector<Move> PlanFor(int levelNum) {
  ResetGameStatics();
  platform::HeadlessDriver side;
  LevelSession session(side, levelNum);
  const SolverResult plan = LevelSolver::Solve(session.Model());
  std::vector<Move> moves;
  for (const Placement& p : plan.solution.placements) {
    moves.push_back({session.Offered()[p.piece].name, p.cell, p.quarterTurns});
  }
  return moves;
}

class FullLoop : public ::testing::Test {
 protected:
  FullLoop() : game(Options(folder)) {
    ResetGameStatics();
    RegisterGameScenes(game.engine());
  }
  ~FullLoop() override { ResetGameStatics(); }

  static platform::HeadlessOptions Options(const test_support::TempFolder& folder) {
    platform::HeadlessOptions o;
    o.preferences = std::make_unique<engine::FilePreferenceStorage>(folder.Path().string());
    return o;
  }

  // Ticks until `done` holds; false after `limit` seconds of game time.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    const double until = game.engine().clock().exactTime + limit;
    while (!done()) {
      if (game.engine().clock().exactTime > until) return false;
      game.Frames(1);
    }
    return true;
  }
  bool InScene(const char* name) {
    return RunUntil([&] { return game.engine().ActiveSceneName() == name; }, 15);
  }
  bool Shown(const char* name) { return game.engine().scene().Find(name) != nullptr; }
  LevelButton& Button(int level) {
    for (const auto& b : game.engine().scene().FindFirst<LevelSelectorManager>()->levelButtons) {
      if (b->levelNum == level) return *b;
    }
    throw std::out_of_range("level " + std::to_string(level));
  }
  void PressBlock(int level) {
    game.Seconds(2.5);  // the selector's opening fade
    game.Tap(game.ScreenPointOf(Button(level).transform().Position() + glm::vec3(0, 0.6f, 0)));
  }
  void WaitForPieces() {
    GameManager* m = LevelPlay::Manager(game.engine());
    ASSERT_NE(m, nullptr);
    game.Seconds(LevelSession::PiecesReadySeconds(LevelSession::ShownPieces(*m)));
  }
  nlohmann::json StoredPreferences() {
    std::ifstream in(folder.Path() / "preferences.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
  }

  test_support::TempFolder folder;
  platform::HeadlessDriver game;
};

TEST_F(FullLoop, FromAFreshStartThroughTwoLevelsAndBackToTheLobby) {
  // Planned before the game's lasting objects exist, so the side engine has none to share.
  const std::vector<Move> levelTwo = PlanFor(2);
  ResetGameStatics();
  ASSERT_FALSE(levelTwo.empty());
  LastingObjects::Create(game.engine());

  game.LoadScene("Splash");
  ASSERT_TRUE(InScene(LobbyScene::NAME)) << "the splash moves on by itself";
  game.Seconds(1);
  game.Tap({540, 1100});  // the meadow, clear of every control
  ASSERT_TRUE(InScene(LevelSelectorScene::NAME));
  EXPECT_FALSE(Button(1).IsLocked());
  EXPECT_TRUE(Button(2).IsLocked());

  PressBlock(1);
  ASSERT_TRUE(InScene(LevelScene::NAME));
  EXPECT_EQ(GameManager::levelNum, 1);
  WaitForPieces();
  // The tutorial: a swipe on empty space turns the board, then the piece goes to the glowing cell.
  ASSERT_TRUE(RunUntil([&] { return Shown(LevelScene::TUTORIAL_SWIPE_IMAGE); }, 5));  // the hint is complete
  game.Drag({540, 1400}, {940, 1400}, 0.2);
  game.Seconds(1);
  GameManager& first = *LevelPlay::Manager(game.engine());
  ASSERT_TRUE(first.tutorialPath->ActiveSelf());
  LevelPlay::DragPiece(game, "Cross1", first.tutorialPath->transform().Position());
  ASSERT_TRUE(RunUntil([&] { return Shown(LevelScene::GUI_WIN); }, 20)) << "the celebration ends in the win panel";
  game.Seconds(0.5);
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_NEXT_LEVEL));

  ASSERT_TRUE(InScene(LevelSelectorScene::NAME));
  EXPECT_TRUE(Button(1).largeTree->ActiveSelf()) << "level 1 cleared";
  EXPECT_FALSE(Button(2).IsLocked()) << "level 2 open";
  EXPECT_TRUE(Button(3).IsLocked());
  EXPECT_FALSE(Shown(LevelSelectorScene::RATE_PANEL)) << "no prompt after an odd level";

  PressBlock(2);
  ASSERT_TRUE(InScene(LevelScene::NAME));
  EXPECT_EQ(GameManager::levelNum, 2);
  WaitForPieces();
  EXPECT_FALSE(Shown(LevelScene::TUTORIAL_SWIPE)) << "the tutorial is done for good";
  // Half the road, then the player pauses and leaves.
  const Move& move = levelTwo.front();
  LevelPlay::DragPiece(game, move.piece, LevelPlay::BoardCell(game.engine(), LevelSolver::CentreOf(move.cell)));
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_PAUSE));
  ASSERT_TRUE(InScene(LobbyScene::NAME));

  int reports = 0;
  for (const std::string& line : game.engine().log().Lines()) reports += line.rfind("Current client id : ", 0) == 0;
  EXPECT_EQ(reports, 2) << "the app-open report and level 1's, through the one reporter";

  const nlohmann::json stored = StoredPreferences();
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored.value(Constant::KEY_MAX_UNLOCKED_LV, 0), 2);
  EXPECT_EQ(stored.value(GameManager::KEY_TUTORIAL_DONE, 0), 1);
  EXPECT_EQ(stored.value("key_client_id", std::string()).size(), 36u) << "made by the app-open report";
  EXPECT_FALSE(stored.contains("already_rated"));
  EXPECT_FALSE(stored.contains(SoundManager::KEY_DISABLED));
}

}  // namespace
