// The keyboard in the lobby and the level selector, through key events as a platform sends
// them: Enter starts, the arrows walk the region stones, the levels and the pages, and
// whatever a panel covers takes no keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/key.h"
#include "game/frontend/level_button.h"
#include "game/frontend/level_selector_manager.h"
#include "game/frontend/lobby_manager.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "support/front_harness.h"

namespace {

using engine::Key;

std::string Unlocked(int level) { return R"({"max_unlocked_lv": )" + std::to_string(level) + R"(, "already_rated": 1})"; }

TEST(FrontKeys, EnterOrSpaceStartsTheLobbyButNotFromUnderItsMenu) {
  struct Row {
    const char* what;
    Key key;
    bool menuOpen;
    bool starts;
  };
  const Row rows[] = {
      {"Enter", Key::Enter, false, true},
      {"Space", Key::Space, false, true},
      {"an arrow", Key::Down, false, false},
      {"Enter under the menu", Key::Enter, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FrontHarness h;
    h.game.LoadScene(LobbyScene::NAME);
    h.game.Seconds(1);
    if (row.menuOpen) {
      ASSERT_TRUE(h.game.TapUI(LobbyScene::BUTTON_MENU));
    }
    h.game.Key({row.key, false});
    h.game.Seconds(3);
    EXPECT_EQ(h.engine().ActiveSceneName() == LevelSelectorScene::NAME, row.starts) << h.engine().ActiveSceneName();
  }
}

// ← and → pick a region stone, with a mark on it; Enter then presses that stone as a touch
// does: an open region opens the selector, a locked one only answers.
TEST(FrontKeys, TheLobbysArrowsPickARegionStoneForEnter) {
  FrontHarness h;
  h.game.LoadScene(LobbyScene::NAME);
  h.game.Seconds(1);
  LobbyManager& lobby = h.Only<LobbyManager>();
  ASSERT_GE(lobby.regions.size(), 2u);
  const auto marked = [&] {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < lobby.regions.size(); ++i) {
      if (lobby.regions[i]->focusMark->ActiveInHierarchy()) shown.push_back(i);
    }
    return shown;
  };
  EXPECT_TRUE(marked().empty()) << "no mark before an arrow";
  h.game.Key({Key::Right, false});
  EXPECT_EQ(marked(), std::vector<std::size_t>{0});
  h.game.Key({Key::Right, false});
  EXPECT_EQ(marked(), std::vector<std::size_t>{1});
  ASSERT_TRUE(lobby.regions[1]->locked) << "a fresh install has only the first region open";
  h.game.Key({Key::Enter, false});
  h.game.Seconds(3);
  EXPECT_EQ(h.engine().ActiveSceneName(), LobbyScene::NAME) << "a locked region opens nothing";
  h.game.Key({Key::Left, false});
  h.game.Key({Key::Left, false});
  EXPECT_EQ(marked(), std::vector<std::size_t>{0}) << "the first stays the first";
  h.game.Key({Key::Enter, false});
  h.game.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), LevelSelectorScene::NAME);
}

struct Selector {
  explicit Selector(int unlocked, engine::Screen screen = {}) : h(Options(unlocked, screen)) {
    h.game.LoadScene(LevelSelectorScene::NAME);
    h.game.Seconds(0.5);
  }
  static FrontOptions Options(int unlocked, engine::Screen screen) {
    FrontOptions o = FrontOptions().Prefs(Unlocked(unlocked));
    o.screen = screen;
    return o;
  }
  LevelSelectorManager& Manager() { return h.Only<LevelSelectorManager>(); }
  void Press(Key key) { h.game.Key({key, false}); }
  // The levels whose focus mark shows.
  std::vector<int> Marked() {
    std::vector<int> marked;
    for (const auto& b : Manager().levelButtons) {
      if (b->focusMark->ActiveInHierarchy()) marked.push_back(b->levelNum);
    }
    return marked;
  }
  // Each key in turn, with the focus, the page and the mark it leads to.
  struct Step {
    Key key;
    int focus;
    int page;
  };
  template <std::size_t N>
  void Walk(const Step (&steps)[N]) {
    for (const Step& step : steps) {
      Press(step.key);
      SCOPED_TRACE(std::string(engine::KeyName(step.key)) + " to " + std::to_string(step.focus));
      EXPECT_EQ(Manager().FocusedLevel(), step.focus);
      EXPECT_EQ(Manager().CurrentPageIndex(), step.page);
      EXPECT_EQ(Marked(), std::vector<int>{step.focus});
    }
  }
  FrontHarness h;
};

// ↑ and ↓ walk the trail and on into the next or previous page at its ends; ← and → turn the
// page as its buttons do. The mark shows from the first key on, on one block only.
TEST(FrontKeys, TheSelectorsArrowsWalkTheLevelsAndTurnThePages) {
  Selector s(12);
  EXPECT_EQ(s.Manager().FocusedLevel(), 12) << "the open level";
  EXPECT_TRUE(s.Marked().empty()) << "no mark before a key";
  const Selector::Step steps[] = {
      {Key::Down, 13, 1}, {Key::Up, 12, 1},   {Key::Up, 11, 1},    {Key::Up, 10, 1},
      {Key::Up, 9, 0},    {Key::Down, 10, 1}, {Key::Right, 20, 2}, {Key::Left, 10, 1},
      {Key::Left, 1, 0},  {Key::Left, 1, 0},  {Key::Up, 1, 0},
  };
  s.Walk(steps);
  // A touch on a page button takes the focus along to the page it shows.
  ASSERT_TRUE(s.h.game.TapUI(LevelSelectorScene::BUTTON_NEXT));
  EXPECT_EQ(s.Manager().FocusedLevel(), 10);
}

// Sideways the trail runs across the screen: ← and → walk it and ↑ and ↓ turn the page, and a
// turn of the phone swaps them back with the focus kept.
TEST(FrontKeys, SidewaysTheSelectorsLeftAndRightWalkTheTrail) {
  Selector s(12, {2532, 1170, 480});
  const Selector::Step steps[] = {
      {Key::Right, 13, 1}, {Key::Left, 12, 1}, {Key::Down, 20, 2}, {Key::Up, 10, 1}, {Key::Left, 9, 0}, {Key::Right, 10, 1},
  };
  s.Walk(steps);
  s.h.engine().screen() = {1170, 2532, 480};
  s.h.game.Frames(1);
  EXPECT_EQ(s.Manager().FocusedLevel(), 10);
  s.Press(Key::Down);
  EXPECT_EQ(s.Manager().FocusedLevel(), 11) << "upright again, down walks";
}

TEST(FrontKeys, EnterPressesTheFocusedLevelAsATouchDoes) {
  {
    Selector s(12);
    s.Press(Key::Up);
    s.Press(Key::Enter);
    s.h.game.Seconds(3);
    EXPECT_EQ(s.h.engine().ActiveSceneName(), LevelScene::NAME);
    EXPECT_EQ(GameManager::levelNum, 11);
  }
  {
    Selector s(12);
    s.Press(Key::Down);
    s.Press(Key::Space);
    s.h.game.Seconds(3);
    EXPECT_EQ(s.h.engine().ActiveSceneName(), LevelSelectorScene::NAME) << "a locked level starts nothing";
  }
}

TEST(FrontKeys, AnOpenPanelTakesTheSelectorsKeys) {
  LevelSelectorManager::showRatePanel = true;
  FrontHarness h(FrontOptions().Prefs(R"({"max_unlocked_lv": 12})"));
  LevelSelectorManager::showRatePanel = true;
  h.game.LoadScene(LevelSelectorScene::NAME);
  h.game.Seconds(0.5);
  auto& manager = h.Only<LevelSelectorManager>();
  ASSERT_TRUE(manager.ratePanel->ActiveInHierarchy());
  for (Key key : {Key::Down, Key::Right, Key::Enter}) h.game.Key({key, false});
  h.game.Seconds(3);
  EXPECT_EQ(manager.FocusedLevel(), 12);
  EXPECT_EQ(manager.CurrentPageIndex(), 1);
  EXPECT_EQ(h.engine().ActiveSceneName(), LevelSelectorScene::NAME);
}

}  // namespace
