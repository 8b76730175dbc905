#include "game/frontend/level_selector_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "support/front_harness.h"
#include "game/frontend/level_button.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_selector_scene.h"

namespace {

using Scene = LevelSelectorScene;

std::string Prefs(int maxUnlocked, int alreadyRated = 0) {
  return R"({"max_unlocked_lv": )" + std::to_string(maxUnlocked) + R"(, "already_rated": )" +
         std::to_string(alreadyRated) + "}";
}

engine::Color PageColour(int page) { return *engine::ParseHtmlColor(std::string("#") + Scene::REGIONS[page].pageColor); }

// The level selector as a player finds it, with the stored progress given.
struct Selector {
  explicit Selector(std::optional<std::string> prefs = std::nullopt, bool showRate = false)
      : h(prefs ? FrontOptions().Prefs(*prefs) : FrontOptions()) {
    LevelSelectorManager::showRatePanel = showRate;
    h.game.LoadScene(Scene::NAME);
  }

  LevelSelectorManager& Manager() { return h.Only<LevelSelectorManager>(); }
  LevelButton& Button(int level) {
    for (const auto& b : Manager().levelButtons) {
      if (b->levelNum == level) return *b;
    }
    throw std::out_of_range("no button for level " + std::to_string(level));
  }
  engine::Color Background() { return engine::Camera::Main(h.scene())->backgroundColor; }
  bool Interactable(const char* name) { return h.scene().Find(name)->GetComponent<engine::Button>()->interactable; }
  int ShownPage() {
    int shown = -1;
    for (int p = 0; p < Scene::PAGE_COUNT; ++p) {
      if (h.scene().Find(Scene::PageName(p))) shown = shown == -1 ? p : -2;
    }
    return shown;
  }
  void Press(int level) { h.game.Tap(h.game.ScreenPointOf(Button(level).gameObject().transform().Position() + glm::vec3(0, 0.6f, 0))); }

  FrontHarness h;
};

TEST(LevelSelectorPages, PagesHoldTheLevelsByTensUpToTheHighestPossible) {
  Selector s;
  ASSERT_EQ(s.Manager().pages.size(), 6u);
  ASSERT_EQ(s.Manager().pageColors.size(), 6u);
  int expected = 1;
  for (const auto& button : s.Manager().levelButtons) {
    EXPECT_EQ(button->levelNum, expected);
    EXPECT_EQ(button->targetSceneName, LevelScene::NAME);
    EXPECT_TRUE(button->gameObject().IsDescendantOf(*s.Manager().pages[static_cast<std::size_t>(expected / 10)]))
        << "level " << expected;
    ++expected;
  }
  EXPECT_EQ(expected - 1, Constant::MAX_POSSIBLE_LV);
}

TEST(LevelSelectorPages, SubtitlesNameTheRangeAndWhatIsStillToCome) {
  const struct {
    int page;
    const char* caption;
  } cases[] = {
      {0, "Levels 1 - 9"},
      {2, "Levels 20 - 29"},
      {3, "Level 30  -  31 to 39 coming soon"},
      {4, "Levels 40 - 49  -  coming soon"},
      {5, "Levels 50 - 51  -  coming soon"},
  };
  for (const auto& c : cases) EXPECT_EQ(Scene::LevelsCaption(c.page), c.caption) << "page " << c.page;
}

TEST(LevelSelectorStart, FreshInstallOpensPageZeroWithLevelOneOpenAndTheRestLocked) {
  Selector s;
  EXPECT_EQ(s.Manager().CurrentPageIndex(), 0);
  EXPECT_EQ(s.ShownPage(), 0);
  EXPECT_EQ(s.Background(), PageColour(0)) << "no colour animation on page 0";
  EXPECT_FALSE(s.Button(1).IsLocked());
  for (int level = 2; level <= 9; ++level) EXPECT_TRUE(s.Button(level).IsLocked()) << level;
  const float before = s.Button(1).sideGrasses[0]->color.a;
  s.h.game.Seconds(0.3);
  EXPECT_NE(s.Button(1).sideGrasses[0]->color.a, before) << "the open level blinks";
  EXPECT_EQ(s.Button(2).sideGrasses[0]->color.a, s.Button(3).sideGrasses[0]->color.a) << "locked ones do not";
  EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
  EXPECT_FALSE(s.Interactable(Scene::BUTTON_PREVIOUS));
  EXPECT_TRUE(s.Interactable(Scene::BUTTON_NEXT));
}

struct PageCase {
  int maxUnlocked;
  int page;
};

TEST(LevelSelectorStart, OpensOnThePageOfTheNextLevelAndTintsTowardsIt) {
  for (const PageCase c : {PageCase{9, 0}, {10, 1}, {31, 3}, {51, 5}}) {
    SCOPED_TRACE(c.maxUnlocked);
    Selector s(Prefs(c.maxUnlocked));
    EXPECT_EQ(s.Manager().CurrentPageIndex(), c.page);
    EXPECT_EQ(s.ShownPage(), c.page);
    if (c.page > 0) {
      EXPECT_EQ(s.Background(), PageColour(c.page - 1)) << "the blend starts from the page before";
    }
    s.h.game.Seconds(0.6);
    EXPECT_EQ(s.Background(), PageColour(c.page)) << "and ends exactly on the page's colour";
    EXPECT_EQ(s.Interactable(Scene::BUTTON_PREVIOUS), c.page > 0);
    EXPECT_EQ(s.Interactable(Scene::BUTTON_NEXT), c.page < Scene::PAGE_COUNT - 1);
    EXPECT_FALSE(s.Button(c.maxUnlocked).IsLocked());
    EXPECT_TRUE(s.Button(c.maxUnlocked - 1).largeTree->ActiveSelf()) << "cleared";
    if (c.maxUnlocked < Constant::MAX_POSSIBLE_LV) {
      EXPECT_TRUE(s.Button(c.maxUnlocked + 1).IsLocked());
    }
  }
}

TEST(LevelSelectorPaging, NextAndPreviousMovePageAndBlendTheBackground) {
  Selector s;
  s.h.game.TapUI(Scene::BUTTON_NEXT);
  EXPECT_EQ(s.ShownPage(), 1);
  s.h.game.Seconds(0.6);
  EXPECT_EQ(s.Background(), PageColour(1));
  s.h.game.TapUI(Scene::BUTTON_NEXT);
  s.h.game.Frames(3);
  s.h.game.TapUI(Scene::BUTTON_PREVIOUS);  // the blend towards page 2 is stopped half way
  s.h.game.Seconds(0.6);
  EXPECT_EQ(s.ShownPage(), 1);
  EXPECT_EQ(s.Background(), PageColour(1));
  EXPECT_TRUE(s.Interactable(Scene::BUTTON_PREVIOUS));
}

TEST(LevelSelectorPaging, TheButtonsOfAPageGetBirdsWhenItIsShown) {
  Selector s;
  for (int level = 1; level <= 9; ++level) {
    const int birds = s.Button(level).flock->BirdCount();
    EXPECT_GE(birds, 1);
    EXPECT_LE(birds, 3);
  }
  EXPECT_EQ(s.Button(12).flock->BirdCount(), 0) << "a hidden page's flocks stay empty";
  s.h.game.TapUI(Scene::BUTTON_NEXT);
  EXPECT_GE(s.Button(12).flock->BirdCount(), 1);
}

TEST(LevelSelectorRate, OfferedOnceAfterAnEvenWinAndNeverOnceRated) {
  {
    Selector s(Prefs(3), /*showRate=*/true);
    EXPECT_TRUE(s.h.IsShown(Scene::RATE_PANEL));
    EXPECT_FALSE(LevelSelectorManager::showRatePanel);
    s.h.game.TapUI(Scene::BUTTON_CLOSE_RATE);
    EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
    s.h.game.LoadScene(Scene::NAME);
    EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL)) << "no new win, no new prompt";
  }
  {
    Selector s(Prefs(3, /*alreadyRated=*/1), true);
    EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
    EXPECT_TRUE(LevelSelectorManager::showRatePanel) << "kept for later";
  }
}

TEST(LevelSelectorRate, ConfirmStoresTheRatingOpensTheStoreAndLeavesThePanelUp) {
  Selector s(Prefs(3), true);
  s.h.game.TapUI(Scene::BUTTON_CONFIRM_RATE);
  EXPECT_EQ(s.h.Saved(LevelSelectorManager::KEY_ALREADY_RATE), 1);
  EXPECT_EQ(s.h.game.urls().Opened(), (std::vector<std::string>{"market://details?id=co.tidewren.mossgate"}));
  EXPECT_TRUE(s.h.IsShown(Scene::RATE_PANEL));
  LevelSelectorManager::showRatePanel = true;
  s.h.game.LoadScene(Scene::NAME);
  EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
}

TEST(LevelSelectorLevels, AnOpenLevelStartsAfterItsDelayAndTheFade) {
  Selector s(Prefs(4));
  s.h.game.Seconds(2.5);  // the opening fade is over
  s.Press(3);
  EXPECT_EQ(GameManager::levelNum, 3);
  s.h.game.Seconds(1.2);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), Scene::NAME) << "0.4 s, then 41 fade steps of at least 0.02 s";
  s.h.game.Seconds(0.7);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), LevelScene::NAME);
  EXPECT_EQ(GameManager::levelNum, 3);
}

TEST(LevelSelectorLevels, ALockedLevelPopsButStartsNothing) {
  Selector s(Prefs(4));
  s.Press(5);
  EXPECT_LT(s.Button(5).gameObject().FindChild("Block")->transform().localScale.x, 1) << "it pops";
  s.h.game.Seconds(2);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), Scene::NAME);
  EXPECT_EQ(GameManager::levelNum, 1);
}

TEST(LevelSelectorLevels, LevelsAboveThirtyShowComingSoonAndThePanelTakesThePressesOnIt) {
  Selector s(Prefs(51));
  s.h.game.TapUI(Scene::BUTTON_PREVIOUS);
  s.h.game.TapUI(Scene::BUTTON_PREVIOUS);  // page 3: levels 30 to 39
  s.Press(31);
  EXPECT_TRUE(s.h.IsShown(Scene::PANEL_COMING_SOON));
  EXPECT_EQ(GameManager::levelNum, 1);

  // A block that lies under the panel does not hear a press on the panel.
  const engine::Rect panel =
      s.h.scene().Find(Scene::PANEL_COMING_SOON)->GetComponent<engine::RectTransform>()->ScreenRect();
  int covered = 0;
  for (int level = 32; level <= 39; ++level) {
    const glm::vec2 at = s.h.game.ScreenPointOf(s.Button(level).transform().Position() + glm::vec3(0, 0.6f, 0));
    if (!panel.Contains(at)) continue;
    ++covered;
    s.h.game.Tap(at);
    EXPECT_EQ(s.Button(level).gameObject().FindChild("Block")->transform().localScale.x, 1) << level << " popped";
  }
  EXPECT_GT(covered, 0) << "the panel covers some of the page";

  s.h.game.TapUI(Scene::BUTTON_CLOSE_COMING_SOON);
  EXPECT_FALSE(s.h.IsShown(Scene::PANEL_COMING_SOON));
  s.Press(30);
  EXPECT_EQ(GameManager::levelNum, 30) << "level 30 is still playable";
}

// Past the last playable level the selector says every level is cleared, and the level above
// them, open but still to come, does not invite play: no blinking, no ripples.
TEST(LevelSelectorLevels, AllLevelsClearedSaysSoAndInvitesNoPlayAboveThem) {
  const struct {
    int maxUnlocked;
    bool allCleared;
  } cases[] = {{30, false}, {31, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxUnlocked);
    Selector s(Prefs(c.maxUnlocked));
    ASSERT_EQ(s.ShownPage(), 3);
    EXPECT_EQ(s.Manager().AllCleared(), c.allCleared);
    const engine::Text& caption = *s.Manager().allClearedCaption;
    EXPECT_TRUE(caption.gameObject().IsDescendantOf(*s.Manager().pages[3]));
    EXPECT_EQ(caption.text, c.allCleared ? LevelSelectorManager::ALL_CLEARED_TEXT : Scene::LevelsCaption(3));
    LevelButton& open = s.Button(c.maxUnlocked);
    const float before = open.sideGrasses[0]->color.a;
    s.h.game.Seconds(0.6);
    EXPECT_EQ(open.sideGrasses[0]->color.a != before, !c.allCleared) << "blinking";
    EXPECT_EQ(open.gameObject().FindChild("RectEffect") != nullptr, !c.allCleared) << "ripples";
    EXPECT_FALSE(open.IsLocked());
    s.Press(c.maxUnlocked);
    EXPECT_EQ(s.h.IsShown(Scene::PANEL_COMING_SOON), c.allCleared);
  }
}

TEST(LevelSelectorLevels, HomeHidesTheControlsAndFadesToTheLobby) {
  Selector s;
  s.h.game.TapUI(Scene::BUTTON_HOME);
  EXPECT_FALSE(s.h.IsShown(Scene::BUTTON_NEXT));
  EXPECT_FALSE(s.h.IsShown(Scene::BUTTON_HOME));
  EXPECT_FALSE(s.h.IsShown(Scene::BUTTON_PREVIOUS));
  s.h.game.Seconds(1.5);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), "Lobby");
}

TEST(LevelSelectorBack, BackClosesTheOpenPanelFirstThenGoesHome) {
  Selector s(Prefs(51));
  s.Manager().PreviousePage();
  s.Manager().PreviousePage();
  s.Press(33);
  s.Manager().ratePanel->SetActive(true);
  ASSERT_TRUE(s.h.IsShown(Scene::PANEL_COMING_SOON));
  s.h.game.Back();
  EXPECT_FALSE(s.h.IsShown(Scene::PANEL_COMING_SOON));
  EXPECT_TRUE(s.h.IsShown(Scene::RATE_PANEL));
  s.h.game.Back();
  EXPECT_FALSE(s.h.IsShown(Scene::RATE_PANEL));
  s.h.game.Back();
  s.h.game.Back();  // a second back while leaving changes nothing
  s.h.game.Seconds(1.5);
  EXPECT_EQ(s.h.engine().ActiveSceneName(), "Lobby");
}

}  // namespace
