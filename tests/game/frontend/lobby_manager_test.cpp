#include "game/frontend/lobby_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/effects/fader.h"
#include "game/effects/reduce_motion.h"
#include "support/front_harness.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/scene_parts.h"
#include "game/theme/tree.h"

struct LobbyManagerTestAccess {
  static bool Clicked(const LobbyManager& lobby) { return lobby.clicked; }
};

namespace {

using Scene = LobbyScene;

struct Lobby {
  explicit Lobby(FrontOptions options = FrontOptions().ProbeSound()) : h(std::move(options)) {
    h.game.LoadScene(Scene::NAME);
  }
  LobbyManager& Manager() { return h.Only<LobbyManager>(); }
  float Alpha(const engine::Ref<engine::Text>& text) { return text->color.a; }
  std::string SoundCaption() { return Manager().textSoundOnOff->text; }
  // A point of the meadow clear of every control and stone: just under the title's line.
  engine::Rect RectOf(const std::string& name) {
    return h.scene().Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  glm::vec2 EmptySpot() { return {static_cast<float>(h.engine().screen().width) / 2, h.engine().screen().height * 0.62f}; }

  FrontHarness h;
};

// How far apart two rects are along the axis that separates them most; negative when they overlap.
float Apart(const engine::Rect& a, const engine::Rect& b) {
  return std::max(std::max(b.min.x - a.max.x, a.min.x - b.max.x), std::max(b.min.y - a.max.y, a.min.y - b.max.y));
}

struct AspectCase {
  int width;
  int height;
  float titleY;
};

TEST(LobbyTitle, SitsByTheScreensAspectBetweenItsTwoLimits) {
  const AspectCase cases[] = {
      {920, 2000, -347},                                      // 0.46
      {1080, 1920, (0.5625f - 0.46f) / 0.29f * 198 - 347},  // 9:16, about -277
      {1500, 2000, -149},                                     // 0.75
      {800, 2000, -347},                                      // narrower: clamped
      {2000, 2000, -149},                                     // wider: clamped
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Lobby lobby(FrontOptions().ProbeSound().ScreenSize(c.width, c.height));
    EXPECT_NEAR(lobby.Manager().title->anchoredPosition.y, c.titleY, 1e-3f);
  }
  EXPECT_NEAR((0.5625f - 0.46f) / 0.29f * 198 - 347, -277.0f, 0.05f);
}

// At 9:16 and narrower the title runs nearly as wide as the screen, so it must start below the
// corner buttons; on wider screens it may stand between them.
TEST(LobbyTitle, KeepsClearOfTheCornerButtons) {
  const glm::ivec2 sizes[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {600, 1000}, {768, 1024}, {1536, 2048}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Lobby lobby(FrontOptions().ProbeSound().ScreenSize(size.x, size.y));
    const engine::Rect title = lobby.RectOf(Scene::TEXT_TITLE);
    for (const char* name : {Scene::BUTTON_MENU, Scene::BUTTON_RATE}) {
      SCOPED_TRACE(name);
      const engine::Rect button = lobby.RectOf(name);
      EXPECT_GE(Apart(title, button), 0.1f * button.Size().y);
    }
  }
}

TEST(LobbyTitle, FadesInOverItsGrowingLineAfterASecond) {
  Lobby lobby;
  LobbyManager& m = lobby.Manager();
  EXPECT_EQ(lobby.Alpha(m.textTitle), 0);
  EXPECT_EQ(m.line->transform().localScale, glm::vec3(0, 1, 1));
  lobby.h.game.Seconds(0.95);
  EXPECT_EQ(lobby.Alpha(m.textTitle), 0);
  float last = 0;
  for (int i = 0; i < 150; ++i) {
    lobby.h.game.Frames(1);
    const float a = lobby.Alpha(m.textTitle);
    ASSERT_GE(a, last);
    EXPECT_FLOAT_EQ(m.line->transform().localScale.x, a) << "line and title move together";
    last = a;
  }
  EXPECT_GE(last, 1);
  EXPECT_LT(last, 1.05f);
}

// Single precision brings the descent to a hair above 0, so it turns one step lower, at -0.1.
TEST(LobbyPrompt, BlinksInTenthsWithoutClamping) {
  Lobby lobby;
  std::vector<float> seen;
  for (int i = 0; i < 22; ++i) {
    seen.push_back(std::round(lobby.Alpha(lobby.Manager().textTapToStart) * 100) / 100);
    lobby.h.game.Seconds(0.1);
  }
  const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.9f,
                                       0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f, 0.0f};
  EXPECT_EQ(seen, expected);
}

TEST(LobbyTrees, GrowFirstThenBloomThenTheBirdsGatherToNineteen) {
  Lobby lobby;
  const std::vector<Tree*> trees = lobby.h.scene().FindAll<Tree>();
  ASSERT_FALSE(trees.empty());
  const auto leavesShown = [&] {
    int shown = 0;
    for (Tree* t : trees) {
      for (const auto& leaf : t->leaves) shown += leaf && leaf->gameObject().ActiveSelf() ? 1 : 0;
    }
    return shown;
  };
  EXPECT_LT(trees.front()->transform().Position().y, -1) << "sunk to rise";
  lobby.h.game.Seconds(5.9);
  EXPECT_EQ(leavesShown(), 0);
  EXPECT_EQ(lobby.Manager().flock->BirdCount(), 0);
  lobby.h.game.Seconds(3);
  EXPECT_GT(leavesShown(), 0);
  int highest = 0;
  for (int i = 0; i < 30 * 60; ++i) {
    lobby.h.game.Frames(1);
    const int birds = lobby.Manager().flock->BirdCount();
    ASSERT_GE(birds, highest) << "one more bird every half second";
    highest = birds;
  }
  EXPECT_EQ(highest, LobbyManager::BIRD_COUNT);
}

TEST(LobbyTap, OutsideTheInterfaceLeadsToTheLevelSelectorOnce) {
  Lobby lobby;
  lobby.h.Peak();
  lobby.h.game.Tap(lobby.EmptySpot());
  EXPECT_TRUE(LobbyManagerTestAccess::Clicked(lobby.Manager()));
  EXPECT_NEAR(lobby.h.Peak(), FrontHarness::MAGIC1_LEVEL * 0.5f, 1e-5f) << "the magic sound, at half volume";
  lobby.h.game.Tap(lobby.EmptySpot());
  EXPECT_FLOAT_EQ(lobby.h.Peak(), 0) << "a second tap starts no second way out";
  lobby.h.game.Seconds(4.5);
  EXPECT_EQ(lobby.h.engine().ActiveSceneName(), "LevelSelector");
}

TEST(LobbyTap, OnAControlOrAPanelIsNoTapToStart) {
  Lobby lobby;
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  ASSERT_TRUE(lobby.h.IsShown(Scene::MENU));
  lobby.h.game.Tap(lobby.h.CentreOf(Scene::MENU));  // the panel itself, between its rows
  lobby.h.game.TapUI(Scene::BUTTON_MENU_CLOSE);
  lobby.h.game.TapUI(Scene::BUTTON_RATE);
  lobby.h.game.TapUI(Scene::BUTTON_CLOSE_RATE);
  EXPECT_FALSE(LobbyManagerTestAccess::Clicked(lobby.Manager()));
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  lobby.h.game.Tap({40, 40});  // outside, with the menu open
  EXPECT_TRUE(LobbyManagerTestAccess::Clicked(lobby.Manager()));
}

struct PanelStep {
  const char* button;
  bool menuButton;
  bool rateButton;
  bool menu;
  bool ratePanel;
};

TEST(LobbyPanels, MenuAndRatePanelOpenAndCloseWithTheirButtons) {
  Lobby lobby;
  const PanelStep steps[] = {
      {Scene::BUTTON_MENU, false, false, true, false},
      {Scene::BUTTON_MENU_CLOSE, true, true, false, false},
      {Scene::BUTTON_RATE, true, true, false, true},
      {Scene::BUTTON_CLOSE_RATE, true, true, false, false},
  };
  for (const PanelStep& step : steps) {
    SCOPED_TRACE(step.button);
    lobby.h.Peak();
    ASSERT_TRUE(lobby.h.game.TapUI(step.button));
    EXPECT_NEAR(lobby.h.Peak(), FrontHarness::BUTTON_LEVEL, 1e-5f) << "each button clicks";
    EXPECT_EQ(lobby.h.IsShown(Scene::BUTTON_MENU), step.menuButton);
    EXPECT_EQ(lobby.h.IsShown(Scene::BUTTON_RATE), step.rateButton);
    EXPECT_EQ(lobby.h.IsShown(Scene::MENU), step.menu);
    EXPECT_EQ(lobby.h.IsShown(Scene::RATE_PANEL), step.ratePanel);
  }
}

TEST(LobbyPanels, RateShowsEvenWhenAlreadyRatedAndConfirmOpensTheStore) {
  Lobby lobby(FrontOptions().ProbeSound().Prefs(R"({"already_rated": 1})"));
  lobby.h.game.TapUI(Scene::BUTTON_RATE);
  ASSERT_TRUE(lobby.h.IsShown(Scene::RATE_PANEL));
  lobby.h.game.TapUI(Scene::BUTTON_CONFIRM_RATE);
  EXPECT_EQ(lobby.h.Saved(RatePrompt::KEY_ALREADY_RATE), 1);
  EXPECT_EQ(lobby.h.game.urls().Opened(), (std::vector<std::string>{"market://details?id=co.tidewren.mossgate"}));
  EXPECT_TRUE(lobby.h.IsShown(Scene::RATE_PANEL));
}

// The open menu stands between the title and the stones' names, covering neither.
TEST(LobbyPanels, TheOpenMenuCoversNeitherTheTitleNorTheStonesNames) {
  const glm::ivec2 sizes[] = {{540, 960}, {1080, 2340}, {600, 1000}, {768, 1024}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Lobby lobby(FrontOptions().ProbeSound().ScreenSize(size.x, size.y).Prefs(R"({"max_unlocked_lv": 30})"));
    lobby.h.game.TapUI(Scene::BUTTON_MENU);
    const engine::Rect menu = lobby.RectOf(Scene::MENU);
    EXPECT_GT(Apart(menu, lobby.RectOf(Scene::TEXT_TITLE)), 0);
    EXPECT_GT(Apart(menu, lobby.RectOf(Scene::LINE)), 0);
    for (const char* name : {"TextRegionGreenwood", "TextRegionFrostmere", "TextRegionRedrock", "TextRegionDreamvale"}) {
      EXPECT_GT(Apart(menu, lobby.RectOf(name)), 0) << name;
    }
  }
}

// Every part inside the card, none over another, and no wide empty band before the button.
TEST(LobbyPanels, TheRatePanelHoldsItsPartsCloseTogether) {
  Lobby lobby;
  lobby.h.game.TapUI(Scene::BUTTON_RATE);
  engine::GameObject* panel = lobby.h.scene().Find(Scene::RATE_PANEL);
  ASSERT_NE(panel, nullptr);
  const auto rectOf = [&](const std::string& child) {
    return panel->FindChild(child)->GetComponent<engine::RectTransform>()->ScreenRect();
  };
  const engine::Rect card = panel->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Rect title = rectOf("TextTitle");
  const engine::Rect body = rectOf("TextBody");
  const engine::Rect rate = rectOf(Scene::BUTTON_CONFIRM_RATE);
  for (const engine::Rect& part : {title, body, rate, rectOf(Scene::BUTTON_CLOSE_RATE)}) {
    EXPECT_TRUE(card.Contains(part.min) && card.Contains(part.max));
  }
  EXPECT_LE(body.max.y, title.min.y);
  EXPECT_GT(body.min.y, rate.max.y);
  EXPECT_LT(body.min.y - rate.max.y, rate.Size().y / 2);
  EXPECT_LT(rate.min.y - card.min.y, rate.Size().y) << "the card ends soon after its button";
}

// The page is opened, or refused, with one line in the log that names it as a reader may see it.
TEST(LobbyPanels, PrivacyOpensTheConfiguredPageAndSaysSoInOneLine) {
  struct Case {
    const char* setting;  // nullptr: the built-in address
    bool opened;
    const char* line;
  };
  const Case cases[] = {
      {nullptr, true, "Opened https://mossgate.invalid/privacy_policy"},
      {"https://example.org/privacy_policy", true, "Opened https://example.org/privacy_policy"},
      {"https://example.org/privacy_policy?key=k3y", true, "Opened https://example.org/privacy_policy?key=***"},
      {"https://staff:hunter2@example.org/privacy_policy?key=k3y", false,
       "Could not open https://***@example.org/privacy_policy?key=***: refused to open: only https:// addresses "
       "(http:// to this machine) are opened"},
      {"file:///etc/passwd", false,
       "Could not open file:///etc/passwd: refused to open: only https:// addresses (http:// to this machine) are opened"},
      {"not a url", false, "Could not open not a url: refused to open: not a URL, or it holds control characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FrontOptions options = FrontOptions().ProbeSound();
    if (c.setting) options.Set("privacy.url", c.setting);
    Lobby lobby(std::move(options));
    lobby.h.game.TapUI(Scene::BUTTON_MENU);
    lobby.h.engine().log().ClearLines();
    lobby.h.game.TapUI(Scene::BUTTON_PRIVACY);
    const std::string address = c.setting ? c.setting : "https://mossgate.invalid/privacy_policy";
    EXPECT_EQ(lobby.h.game.urls().Opened(), c.opened ? std::vector<std::string>{address} : std::vector<std::string>{});
    EXPECT_EQ(lobby.h.engine().log().Lines(), std::vector<std::string>{c.line});
  }
}

TEST(LobbySound, TurningOffIsSilentTurningOnClicksAndTheCaptionFollows) {
  Lobby lobby;
  EXPECT_EQ(lobby.SoundCaption(), "Sound : On");
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  lobby.h.Peak();
  lobby.h.game.TapUI(Scene::BUTTON_SOUND);
  EXPECT_EQ(lobby.h.Saved(SoundManager::KEY_DISABLED), 1);
  EXPECT_EQ(lobby.SoundCaption(), "Sound : Off");
  EXPECT_FLOAT_EQ(lobby.h.Peak(), 0) << "the volume is already 0 when the click plays";
  lobby.h.game.TapUI(Scene::BUTTON_SOUND);
  EXPECT_EQ(lobby.h.Saved(SoundManager::KEY_DISABLED), 0);
  EXPECT_EQ(lobby.SoundCaption(), "Sound : On");
  EXPECT_NEAR(lobby.h.Peak(), FrontHarness::BUTTON_LEVEL, 1e-5f);
}

TEST(LobbyMotion, TheSwitchStoresReducedMotionAndItsCaptionFollows) {
  Lobby lobby(FrontOptions().ProbeSound().Prefs(R"({"key_reduce_motion": 1})"));
  const auto caption = [&] { return lobby.Manager().textMotion->text; };
  EXPECT_EQ(caption(), "Motion : Reduced") << "shows the stored setting at start";
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  lobby.h.game.TapUI(Scene::BUTTON_MOTION);
  EXPECT_EQ(lobby.h.Saved(ReduceMotion::KEY_REDUCE_MOTION), 0);
  EXPECT_EQ(caption(), "Motion : Full");
  lobby.h.game.TapUI(Scene::BUTTON_MOTION);
  EXPECT_EQ(lobby.h.Saved(ReduceMotion::KEY_REDUCE_MOTION), 1);
  EXPECT_EQ(caption(), "Motion : Reduced");
}

TEST(LobbySound, TheCaptionShowsTheStoredSwitchAtStart) {
  Lobby lobby(FrontOptions().ProbeSound().Prefs(R"({"sound_disabled": 1})"));
  EXPECT_EQ(lobby.SoundCaption(), "Sound : Off");
  EXPECT_EQ(SoundManager::Instance->GetComponent<engine::AudioSource>()->Volume(), 0) << "refreshed at start";
}

TEST(LobbyNote, ADeviceThatKeepsNoProgressSaysSoInTheFirstLobbyOnly) {
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept" : "not kept");
    FrontHarness h;
    h.store->kept = kept;
    h.game.LoadScene(Scene::NAME);
    h.game.Frames(2);
    EXPECT_EQ(h.IsShown(Scene::TEXT_UNKEPT), !kept);
    if (!kept) {
      EXPECT_EQ(h.scene().Find(Scene::TEXT_UNKEPT)->GetComponent<engine::Text>()->text,
                "Progress will not be kept on this device");
    }
    h.game.LoadScene(Scene::NAME);
    h.game.Frames(2);
    EXPECT_FALSE(h.IsShown(Scene::TEXT_UNKEPT)) << "once a run";
  }
}

TEST(LobbyBack, ClosesTheRatePanelThenTheMenu) {
  Lobby lobby;
  lobby.h.game.TapUI(Scene::BUTTON_MENU);
  lobby.h.game.TapUI(Scene::BUTTON_RATE);  // hidden with the menu open: no effect
  lobby.Manager().RateButtonClicked();
  lobby.Manager().MenuButtonClicked();
  ASSERT_TRUE(lobby.h.IsShown(Scene::RATE_PANEL));
  lobby.h.game.Back();
  EXPECT_FALSE(lobby.h.IsShown(Scene::RATE_PANEL));
  EXPECT_TRUE(lobby.h.IsShown(Scene::MENU));
  lobby.h.game.Back();
  EXPECT_FALSE(lobby.h.IsShown(Scene::MENU));
  EXPECT_TRUE(lobby.h.IsShown(Scene::BUTTON_MENU));
  EXPECT_FALSE(LobbyManagerTestAccess::Clicked(lobby.Manager())) << "back never starts the game";
}

// A lobby with no trees at all: the birds still come after the six-second wait.
TEST(LobbyTrees, WithNoTreesTheBirdsStartAfterSixSeconds) {
  FrontHarness h(FrontOptions().ProbeSound());
  h.engine().RegisterScene("Bare", [](engine::Scene& s) {
    engine::GameObject& canvas = ScenePart::Canvas(s, "Canvas", 0);
    auto& lobby = s.CreateObject("Lobby").AddComponent<LobbyManager>();
    lobby.fader = &ScenePart::FaderCanvas(s);
    lobby.flock = &s.CreateObject("Flock").AddComponent<flocking::FlockController>();
    lobby.title = &ScenePart::Rect(s.CreateObject("Title", &canvas), {0.5f, 1}, {0, 0}, {10, 10});
  });
  h.game.LoadScene("Bare");
  auto& flock = h.Only<flocking::FlockController>();
  h.game.Seconds(6.0 + 0.5 * 3 + 0.1);
  EXPECT_EQ(flock.BirdCount(), 3);
  h.game.Seconds(0.5 * 16);
  EXPECT_EQ(flock.BirdCount(), 19);
  h.game.Seconds(2);
  EXPECT_EQ(flock.BirdCount(), 19);
}

}  // namespace
