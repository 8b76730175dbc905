// A made level as a player meets it: opened from a launch code or the lobby's "Enter code",
// played through input in the level scene, and left back to where the player came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/game_composition.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_components.h"
#include "game/frontend/code_entry.h"
#include "game/frontend/constant.h"
#include "game/level/level_code.h"
#include "game/level/ring_pad.h"
#include "game/play/made_level.h"
#include "game/board/floating_pieces.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/workshop/player_levels.h"
#include "platform/headless/headless_driver.h"
#include "support/fresh_game_statics.h"
#include "support/level_play.h"

namespace {

// Level 1's layout: the start and end bases on the two pads by the corner cell (3, 0), a
// cross for that cell and nothing else.
Data::Level CornerLevel() {
  // The bases and the offered piece are the whole puzzle: a cross on the corner cell joins the two
  // pads however it is turned, so the tests can win with one drag and no turning.
  Data::Level level;
  level.rot = 90;
  level.startPoint = RingPad{0, 3}.Base("base-1");
  level.endPoint = RingPad{3, 0}.Base("base-2");
  // The black list names the pieces that are not offered, so everything but the one cross goes on
  // it.
  for (const FloatingPieces::Piece& piece : FloatingPieces::ALL) {
    if (std::string(piece.name) != "Cross1") level.blackList.push_back(piece.name);
  }
  return level;
}
// The encoded form of the same level, which the tests compare with the text shown in the level
// scene and with the kept list.
const std::string CODE = *LevelCode::Encode(CornerLevel());

// The base order matters: the statics base is constructed before the driver and destroyed after
// it, so it spans the whole life of the engine.
struct Game : test_support::FreshGameStatics, platform::HeadlessDriver {
  explicit Game(std::string playCode = {}) : HeadlessDriver(Options(std::move(playCode))) {}

  static platform::HeadlessOptions Options(std::string playCode) {
    platform::HeadlessOptions o;
    // The code is captured by value because the setup function outlives this call and its
    // parameter.
    o.setup = [playCode](engine::Engine& e) { ComposeGame(e, LastingObjects::Sounds::BeforeFirstFrame, {playCode}); };
    return o;
  }

  std::string Scene() { return engine().ActiveSceneName(); }
  // Null when the object is missing or has no text. The tests dereference the result directly, so
  // a wrong name stops the run instead of failing one check.
  const engine::Text* Text(const char* name) {
    const engine::GameObject* o = LevelPlay::Find(engine(), name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
  }
  // Steps one frame at a time until the scene is active or the limit has passed on the engine's
  // clock. It returns without a failure at the limit, so callers check the scene name themselves.
  void UntilScene(const std::string& name, double limit = 20) {
    const double end = engine().clock().exactTime + limit;
    while (Scene() != name && engine().clock().exactTime < end) Frames(1);
  }
  // Expects the level scene to have just opened. The short wait after the drop lets the game react
  // before the caller asks whether the level is won.
  void PlayCornerLevel() {
    Seconds(2);  // the cross has popped in
    LevelPlay::DragPiece(*this, "Cross1", LevelPlay::BoardCell(engine(), LevelScene::TUTORIAL_CELL));
    Seconds(0.3);
  }
};

// Follows one run from the splash to the lobby, then looks at what the run left behind: no
// unlocked level and no finished tutorial in the preferences, but the code in the player's own
// list.
TEST(MadeLevel, ALaunchCodeOpensItsLevelAfterTheSplashAndAWinLeadsToTheLobbyWithNothingKept) {
  Game game(CODE);
  game.LoadScene(GameFirstScene());
  EXPECT_EQ(game.Scene(), "Splash");
  game.UntilScene(LevelScene::NAME);
  ASSERT_EQ(game.Scene(), LevelScene::NAME);
  EXPECT_EQ(game.Text(LevelScene::TEXT_LEVEL)->text, CODE);
  EXPECT_EQ(GameManager::levelNum, 1) << "left as it was";
  game.Seconds(2.5);
  EXPECT_FALSE(LevelPlay::Find(game.engine(), LevelScene::TUTORIAL_SWIPE)->ActiveSelf())
      << "no tutorial, though this install never finished it";

  game.PlayCornerLevel();
  ASSERT_TRUE(LevelPlay::Manager(game.engine())->IsWinning());
  // The win sequence has to play out before the button for the next level can be tapped.
  game.Seconds(9);
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_NEXT_LEVEL));
  game.UntilScene(LobbyScene::NAME);
  EXPECT_EQ(game.Scene(), LobbyScene::NAME);
  engine::Preferences& prefs = game.engine().preferences();
  EXPECT_FALSE(prefs.HasKey(Constant::KEY_MAX_UNLOCKED_LV));
  EXPECT_FALSE(prefs.HasKey(GameManager::KEY_TUTORIAL_DONE));
  const auto& lines = game.engine().log().Lines();
  // Log lines stand in for network traffic here: each failed request is counted by its prefix, so
  // a second one would mean that the made level had been reported too.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Request Fail"); }), 1)
      << "the opening's report alone: none for a made level";
  EXPECT_EQ(PlayerLevels(prefs).List().front().code, CODE);
  EXPECT_FALSE(MadeLevel::current) << "the level is done with";
}

TEST(MadeLevel, RestartPlaysItAgainAndPauseLeadsBackWhereThePlayerCameFrom) {
  Game game;
  game.LoadScene(LobbyScene::NAME);
  game.Frames(2);
  // Set by hand, in place of a launch code or the code entry, and before the level scene loads,
  // since that scene takes its level from here. The last field names the scene to go back to.
  MadeLevel::current = MadeLevel{CornerLevel(), CODE, LobbyScene::NAME};
  game.LoadScene(LevelScene::NAME);
  game.Seconds(1);
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_RESTART));
  // The scene keeps its name through a restart, so waiting for the name would end at once; a fixed
  // time is waited instead.
  game.Seconds(2);
  ASSERT_EQ(game.Scene(), LevelScene::NAME);
  EXPECT_EQ(game.Text(LevelScene::TEXT_LEVEL)->text, CODE) << "the restart plays the made level again";
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_PAUSE));
  game.UntilScene(LobbyScene::NAME);
  EXPECT_EQ(game.Scene(), LobbyScene::NAME);
  EXPECT_FALSE(MadeLevel::current);
}

TEST(MadeLevel, TheLobbysEnterCodeSaysWhyABadCodeOpensNothingAndPlaysAGoodOne) {
  Game game;
  game.LoadScene(LobbyScene::NAME);
  game.Seconds(1);
  ASSERT_TRUE(game.TapUI(LobbyScene::BUTTON_MENU));
  ASSERT_TRUE(game.TapUI(LobbyScene::BUTTON_ENTER_CODE));
  ASSERT_TRUE(game.engine().text().IsOpen());
  std::string typo = CODE;
  // Picks a letter that differs from the one already there, so the code is certain to change while
  // its length stays the same.
  typo[3] = typo[3] == 'A' ? 'B' : 'A';
  // Three kinds of bad input: a code cut short, a full-length code with one wrong character, and
  // text that is no code.
  for (const std::string& bad : {CODE.substr(0, 7), typo, std::string("HELLO WORLD")}) {
    ASSERT_TRUE(game.Type(bad));
    ASSERT_TRUE(game.TapUI(CodeEntry::BUTTON_PLAY));
    game.Seconds(1);
    EXPECT_EQ(game.Scene(), LobbyScene::NAME) << bad;
    EXPECT_NE(game.Text(CodeEntry::TEXT_MESSAGE)->text, CodeEntry::PROMPT) << bad;
    EXPECT_TRUE(PlayerLevels(game.engine().preferences()).List().empty()) << bad;
    // The entry stays open after a refusal and keeps what was typed, so one erase per character
    // empties it. Without this the next text would be added to the last.
    for (std::size_t i = 0; i < bad.size(); ++i) game.engine().text().PushErase();
    game.Frames(1);
  }
  EXPECT_EQ(game.Text(CodeEntry::TEXT_CODE)->text, "");
  ASSERT_TRUE(game.Type(CODE, true)) << "Enter plays";
  game.UntilScene(LevelScene::NAME);
  EXPECT_EQ(game.Scene(), LevelScene::NAME);
  EXPECT_FALSE(game.engine().text().IsOpen());
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_PAUSE));
  game.UntilScene(LobbyScene::NAME);
  EXPECT_EQ(game.Scene(), LobbyScene::NAME);
}

}  // namespace
