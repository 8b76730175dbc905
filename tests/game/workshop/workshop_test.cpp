// The workshop through a player's input only: a level made from nothing, the verdict changing
// with each change, the level played to its win and back, shared, and opened from its code in
// a fresh run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_composition.h"
#include "engine/scene/scene.h"
#include "engine/services/clipboard.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/ui/ui_components.h"
#include "game/level/level_code.h"
#include "game/play/made_level.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/workshop_scene.h"
#include "game/workshop/player_levels.h"
#include "game/workshop/workshop_controller.h"
#include "platform/headless/headless_driver.h"
#include "support/fresh_game_statics.h"
#include "support/level_play.h"
#include "support/ring_codes.h"

namespace {

// As the first base, the statics are set up before the driver exists and torn down after it is
// gone, so two games in one test each start anew.
struct Game : test_support::FreshGameStatics, platform::HeadlessDriver {
  explicit Game(std::string playCode = {}) : HeadlessDriver(Options(std::move(playCode))) {}

  static platform::HeadlessOptions Options(std::string playCode) {
    platform::HeadlessOptions o;
    // Captures the code by value, since the setup function is kept in the options after the
    // parameter is gone.
    o.setup = [playCode](engine::Engine& e) { ComposeGame(e, LastingObjects::Sounds::BeforeFirstFrame, {playCode}); };
    return o;
  }

  // Gives an empty string for a missing object as well as for an empty text, so a check against a
  // non-empty text also proves that the object is there.
  std::string Text(const std::string& name) {
    const engine::GameObject* o = LevelPlay::Find(engine(), name);
    const engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  // Runs enough frames for the search to finish before reading the text. Call it after each change
  // to the draft: reading the text straight away could give a verdict that is not yet settled.
  std::string Verdict() {
    Frames(WorkshopController::STEPS_PER_VERDICT + 1);  // the search runs a step a frame
    return Text(WorkshopScene::TEXT_VERDICT);
  }
  bool Interactable(const std::string& name) {
    const engine::GameObject* o = LevelPlay::Find(engine(), name);
    const engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable;
  }
  // Looks at the whole chain of parents, so a row inside a closed panel does not count as shown
  // even if the row itself is active.
  bool Shown(const std::string& name) {
    const engine::GameObject* o = LevelPlay::Find(engine(), name);
    return o && o->ActiveInHierarchy();
  }
  void TapPad(int pad) { Tap(ScreenPointOf(*LevelPlay::Find(engine(), "Pad" + std::to_string(pad)))); }
  // Gives up silently after the limit, so callers check the scene. The two extra frames let the
  // new scene run before it is tapped or read.
  void UntilScene(const std::string& name, double limit = 20) {
    const double end = engine().clock().exactTime + limit;
    while (engine().ActiveSceneName() != name && engine().clock().exactTime < end) Frames(1);
    Frames(2);
  }
};

// The code string is declared outside the inner block because it is all that passes from the first
// run to the second. The block destroys the first game before the second is built.
TEST(Workshop, ALevelMadeFromNothingIsJudgedPlayedSharedAndOpenedFromItsCode) {
  std::string code;
  {
    Game game;
    game.LoadScene(LobbyScene::NAME);
    game.Seconds(1);
    ASSERT_TRUE(game.TapUI(LobbyScene::BUTTON_MENU));
    ASSERT_TRUE(game.TapUI(LobbyScene::BUTTON_WORKSHOP));
    game.UntilScene(WorkshopScene::NAME);
    ASSERT_EQ(game.engine().ActiveSceneName(), WorkshopScene::NAME);
    EXPECT_EQ(game.Verdict(), "Put the start and the end base on the ring.");

    // The start base south of cell (3, 0), the end base east of it: no piece offered yet.
    game.TapPad(3);
    // The first pad was tapped without choosing a role, as the start role is the one chosen at the
    // beginning. The end role has to be picked before the next tap, or that tap would move the
    // start base.
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_ROLE_END));
    game.TapPad(12);
    EXPECT_EQ(game.Verdict(), "The level offers no piece.");
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_SHAPE[1]));  // one corner: it joins them
    const std::string solvable = game.Verdict();
    // A match at position 0 checks the beginning only, so the verdict may go on with more text.
    EXPECT_EQ(solvable.rfind("Solvable: 1 piece at the fewest, 1 solution", 0), 0u) << solvable;
    const engine::GameObject* corner = LevelPlay::Find(game.engine(), WorkshopScene::BUTTON_SHAPE[1]);
    EXPECT_EQ(corner->FindChild("Caption")->GetComponent<engine::Text>()->text, "Corner 1/4");
    // A rock on the one cell both bases lead to.
    game.Tap(game.ScreenPointOf(LevelPlay::BoardCell(game.engine(), {4.5f, 0, -4.5f})));
    const std::string blocked = game.Verdict();
    EXPECT_EQ(blocked.find("Solvable"), std::string::npos) << blocked;
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_UNDO));
    EXPECT_EQ(game.Verdict(), solvable) << "undo takes the rock away";

    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_SHARE));
    // The cast to a reference throws if the clipboard is of another type. As a reference it also
    // shows later copies, which the link check below relies on; the code is copied out into its
    // own string first.
    const auto& clipboard = dynamic_cast<const engine::MemoryClipboard&>(game.engine().clipboard());
    code = clipboard.copied;
    // An empty problem means that the code was decoded.
    ASSERT_EQ(LevelCode::Decode(code).problem, "") << code;
    EXPECT_EQ(game.Text(WorkshopScene::TEXT_SHARE).substr(0, code.size()), code);
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_CLOSE_SHARE));
    // Where the page's address is known (the web build sets it), a link is shared instead.
    game.engine().settings().Set(WorkshopController::SHARE_URL_KEY, "https://example.org/mossgate/");
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_SHARE));
    // The link is the address from the settings, then "#play=" and the same code as before,
    // because the draft has not changed between the two shares.
    EXPECT_EQ(clipboard.copied, "https://example.org/mossgate/#play=" + code);
    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_CLOSE_SHARE));

    ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_PLAY));
    game.UntilScene(LevelScene::NAME);
    ASSERT_EQ(game.engine().ActiveSceneName(), LevelScene::NAME);
    EXPECT_EQ(game.Text(LevelScene::TEXT_LEVEL), code);
    game.Seconds(1.5);
    // The point (4.5, 0, -4.5) is the middle of cell (3, 0): cells are 3 units apart, with the
    // first column and row at -4.5.
    LevelPlay::DragPiece(game, "Corner1", LevelPlay::BoardCell(game.engine(), {4.5f, 0, -4.5f}));
    game.Seconds(0.5);
    // The corner joins the bases in only one of its four positions, and the test does not assume
    // which one it starts in. It turns the piece until the level is won, at most four times, which
    // is a full circle.
    for (int turn = 0; turn < 4 && !LevelPlay::Manager(game.engine())->IsWinning(); ++turn) {
      LevelPlay::TurnSelected(game, 1);
      game.Seconds(0.3);
    }
    ASSERT_TRUE(LevelPlay::Manager(game.engine())->IsWinning());
    game.Seconds(9);
    ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_NEXT_LEVEL));
    game.UntilScene(WorkshopScene::NAME);
    ASSERT_EQ(game.engine().ActiveSceneName(), WorkshopScene::NAME) << "back where the player came from";
    // The same verdict text as before playing shows that the bases and the offered corner came
    // back with the scene.
    EXPECT_EQ(game.Verdict(), solvable) << "the draft is kept";
    EXPECT_EQ(PlayerLevels(game.engine().preferences()).List().front().code, code);
  }
  // Nothing but the code reaches this run, so the offered pieces checked below can only have come
  // from decoding it.
  Game fresh(code);
  fresh.LoadScene(GameFirstScene());
  fresh.UntilScene(LevelScene::NAME);
  ASSERT_EQ(fresh.engine().ActiveSceneName(), LevelScene::NAME);
  EXPECT_EQ(fresh.Text(LevelScene::TEXT_LEVEL), code);
  EXPECT_EQ(LevelPlay::Find(fresh.engine(), "Corner1")->ActiveSelf(), true);
  EXPECT_EQ(LevelPlay::Find(fresh.engine(), "Corner2")->ActiveSelf(), false) << "one corner offered, as made";
}

// Twenty kept levels, five a page: the pages reach the oldest, a delete that empties the last
// page shows the one before, and a level deep in the list plays.
TEST(Workshop, TheLevelsPanelPagesThroughEveryKeptLevel) {
  Game game;
  const std::vector<std::string> codes = test_support::RingCodes(PlayerLevels::KEPT);
  for (const std::string& code : codes) PlayerLevels(game.engine().preferences()).Use(code);  // codes[0] oldest
  game.LoadScene(WorkshopScene::NAME);
  game.Seconds(1);
  ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_LEVELS));
  game.Frames(2);
  EXPECT_EQ(game.Text(WorkshopScene::TEXT_LEVELS_PAGE), "1 / 4");
  EXPECT_EQ(game.Text("TextLevelCode0"), codes[19]);
  EXPECT_FALSE(game.Interactable(WorkshopScene::BUTTON_LEVELS_PREVIOUS));
  // Three taps go from page 1 to page 4. The fourth lands on the disabled button and must leave
  // the page as it is.
  for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_LEVELS_NEXT));  // one past the end
  EXPECT_EQ(game.Text(WorkshopScene::TEXT_LEVELS_PAGE), "4 / 4");
  EXPECT_FALSE(game.Interactable(WorkshopScene::BUTTON_LEVELS_NEXT));
  // The list is newest first, so the entry at position p is codes[19 - p]. Row 4 of page 4 is
  // position 19, which is codes[0].
  EXPECT_EQ(game.Text("TextLevelCode4"), codes[0]) << "the twentieth level";
  ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_LEVELS_PREVIOUS));
  // Row 0 of page 3 is position 10, so codes[9].
  EXPECT_EQ(game.Text("TextLevelCode0"), codes[9]);
  ASSERT_TRUE(game.TapUI(WorkshopScene::BUTTON_LEVELS_NEXT));

  ASSERT_TRUE(game.TapUI("ButtonDeleteLevel4"));
  EXPECT_FALSE(game.Shown("LevelRow4"));
  EXPECT_EQ(PlayerLevels(game.engine().preferences()).List().back().code, codes[1]) << "the twentieth is gone";
  // Goes from the bottom row up, because a delete moves the rows below it up by one; from the top
  // down, the row numbers would soon point at empty rows. This removes codes[1] to codes[4].
  for (int row = 3; row >= 0; --row) ASSERT_TRUE(game.TapUI("ButtonDeleteLevel" + std::to_string(row)));
  EXPECT_EQ(game.Text(WorkshopScene::TEXT_LEVELS_PAGE), "3 / 3");
  // Fifteen levels are left, which is three full pages. The last row is position 14, so codes[19 -
  // 14] = codes[5].
  EXPECT_EQ(game.Text("TextLevelCode4"), codes[5]);
  EXPECT_TRUE(game.Shown("LevelRow4"));

  ASSERT_TRUE(game.TapUI("ButtonPlayLevel4"));
  game.UntilScene(LevelScene::NAME);
  ASSERT_EQ(game.engine().ActiveSceneName(), LevelScene::NAME);
  EXPECT_EQ(game.Text(LevelScene::TEXT_LEVEL), codes[5]);
}

}  // namespace
