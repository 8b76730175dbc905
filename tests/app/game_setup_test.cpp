/*
 * Runs the game's scenes on a HeadlessDriver to check what the game adds to it: the script hooks
 * behind "load" and the state lines, and the options made from a command line. Each run creates
 * FreshGameStatics before its driver, because state such as GameManager::levelNum is static and
 * would otherwise carry over from the run before. Results are read from the script's exit status
 * and error text, from parsed state lines and from the engine's preferences.
 */
#include "app/game_setup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "engine/services/preferences.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "platform/headless/script_runner.h"
#include "support/fresh_game_statics.h"
#include "support/level_play.h"
#include "support/temp_folder.h"

namespace {

struct LoadCase {
  const char* line;
  int levelAfter;       // GameManager::levelNum once the line ran
  const char* refusal;  // nullptr: the line runs
};

TEST(GameScriptHooks, LoadPicksTheLevelAndRefusesOneThatCannotBePlayed) {
  // Refused lines must leave levelNum at 1, which is also what a load without a level gives. The
  // two huge numbers are 2^32 + 1 and -2^32 + 1: cut down to 32 bits both become 1, so a range
  // check made after narrowing would accept them. "7" and 2.5 must be refused, not converted.
  const LoadCase cases[] = {
      {R"({"do":"load","scene":"Level","level":4})", 4, nullptr},
      {R"({"do":"load","scene":"Level","level":30})", 30, nullptr},
      {R"({"do":"load","scene":"Level"})", 1, nullptr},
      {R"({"do":"load","scene":"Level","level":0})", 1, "from 1 to 30"},
      {R"({"do":"load","scene":"Level","level":31})", 1, "from 1 to 30"},
      {R"({"do":"load","scene":"Level","level":"7"})", 1, "from 1 to 30"},
      {R"({"do":"load","scene":"Level","level":2.5})", 1, "from 1 to 30"},
      {R"({"do":"load","scene":"Level","level":4294967297})", 1, "from 1 to 30"},  // not 1
      {R"({"do":"load","scene":"Level","level":-4294967295})", 1, "from 1 to 30"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.line);
    // A new set for each case: without it the level 30 of the second line could still be there
    // when the third expects 1.
    test_support::FreshGameStatics statics;
    platform::HeadlessOptions options;
    options.setup = RegisterGameScenes;
    platform::HeadlessDriver game(std::move(options));
    std::istringstream script(c.line);
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors, GameScriptHooks()), c.refusal ? 1 : 0);
    EXPECT_EQ(GameManager::levelNum, c.levelAfter);
    if (c.refusal) {
      EXPECT_NE(errors.str().find(c.refusal), std::string::npos) << errors.str();
      EXPECT_EQ(game.engine().ActiveSceneName(), "") << "a refused load loads nothing";
    } else {
      EXPECT_EQ(game.engine().ActiveSceneName(), "Level");
    }
  }
}

TEST(GameScriptHooks, StateLinesCarryTheDebugTextAndWhetherTheLevelIsSolved) {
  test_support::FreshGameStatics statics;
  platform::HeadlessOptions options;
  options.setup = RegisterGameScenes;
  platform::HeadlessDriver game(std::move(options));
  LevelPlay::Start(game, 1);
  // Builds and parses a new state line at each call, so the two calls see the game before and
  // after the drag.
  const auto state = [&] { return nlohmann::json::parse(platform::StateJson(game.engine(), GameScriptHooks())); };
  EXPECT_EQ(state()["solved"], false);

  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(game.engine(), LevelScene::TUTORIAL_CELL));
  // Game time has to pass between the drop and the reading of the state, or the level may not
  // count as solved yet.
  game.Seconds(0.15);
  const nlohmann::json solved = state();
  EXPECT_EQ(solved["solved"], true);
  const std::string debug = solved["debug"].get<std::string>();
  EXPECT_NE(debug.find("Enter CheckIfWin Method"), std::string::npos) << debug;
  EXPECT_TRUE(debug.ends_with("Current Object == EndPoint. Done.")) << debug;
}

// Runs with --preferences write to a real store: each must get a client id of its own, never
// the one every seeded run draws, while a run without one still repeats exactly.
TEST(HeadlessOptionsFor, ARealStoreNeverGetsTheSeededClientId) {
  // One complete run up to the splash. The driver is gone when the lambda returns, so a later call
  // can find an earlier id only through the preferences folder.
  const auto clientIdAfterSplash = [](const std::string& folder) {
    test_support::FreshGameStatics statics;
    CommandLine line;
    line.preferencesFolder = folder;
    platform::HeadlessDriver game(HeadlessOptionsFor(line));
    game.LoadScene(FirstScene(line));
    game.Frames(2);
    return game.engine().preferences().GetString("key_client_id");
  };
  const std::string seeded = clientIdAfterSplash("");
  // Checked first because two empty ids would also be equal, and the comparison below would then
  // prove nothing.
  ASSERT_EQ(seeded.size(), 36u) << "the splash's report made one";
  EXPECT_EQ(clientIdAfterSplash(""), seeded) << "in memory, a run repeats";
  // Two separate stores are needed: one could show that its id differs from the seeded one, but
  // not that stores differ from each other.
  test_support::TempFolder first, second;
  const std::string firstId = clientIdAfterSplash(first.Path().string());
  const std::string secondId = clientIdAfterSplash(second.Path().string());
  EXPECT_EQ(firstId.size(), 36u);
  EXPECT_NE(firstId, seeded);
  EXPECT_NE(secondId, seeded);
  EXPECT_NE(firstId, secondId);
  EXPECT_EQ(clientIdAfterSplash(first.Path().string()), firstId) << "a stored id is kept";
}

}  // namespace
