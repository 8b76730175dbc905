#include "app/game_setup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "support/fresh_game_statics.h"

namespace {

struct LoadCase {
  const char* line;
  int levelAfter;       // GameManager::levelNum once the line ran
  const char* refusal;  // nullptr: the line runs
};

TEST(GameScriptHooks, LoadPicksTheLevelAndRefusesOneThatCannotBePlayed) {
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

}  // namespace
