#include "game/frontend/region_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/frontend/world_anchor.h"
#include "support/front_harness.h"
#include "game/scenes/lobby_scene.h"

namespace {

// The lobby's stones, west to east.
const std::vector<std::string> NAMES = {"Greenwood", "Frostmere", "Redrock", "Dreamvale"};

struct Regions {
  explicit Regions(std::optional<std::string> prefs = std::nullopt) : h(Options(std::move(prefs))) {
    h.game.LoadScene(LobbyScene::NAME);
  }
  static FrontOptions Options(std::optional<std::string> prefs) {
    FrontOptions o = FrontOptions().ProbeSound();
    if (prefs) o.Prefs(*prefs);
    return o;
  }
  RegionButton& Region(const std::string& name) {
    for (RegionButton* r : h.scene().FindAll<RegionButton>()) {
      if (r->name == name) return *r;
    }
    throw std::out_of_range(name);
  }
  void Press(const std::string& name) {
    h.game.Down(h.game.ScreenPointOf(Region(name).transform().Position() + glm::vec3(0, 0.5f, 0)));
    h.game.Frames(2);
  }
  FrontHarness h;
};

TEST(RegionButton, TheLobbyStandsOneStoneForEachOfTheSelectorsFirstRegions) {
  Regions r;
  std::vector<std::string> names;
  for (RegionButton* region : r.h.scene().FindAll<RegionButton>()) names.push_back(region->name);
  EXPECT_EQ(names, NAMES);
}

// A region opens with the first level of its selector page: 1, 10, 20 and 30.
TEST(RegionButton, EachRegionOpensOnceTheFirstLevelOfItsPageIsOpen) {
  struct Case {
    const char* prefs;  // nullptr: a fresh install
    int open;           // how many stones, from the west, are open
  };
  const Case cases[] = {
      {nullptr, 1},
      {R"({"max_unlocked_lv": 2})", 1},
      {R"({"max_unlocked_lv": 9})", 1},
      {R"({"max_unlocked_lv": 10})", 2},
      {R"({"max_unlocked_lv": 19})", 2},
      {R"({"max_unlocked_lv": 20})", 3},
      {R"({"max_unlocked_lv": 29})", 3},
      {R"({"max_unlocked_lv": 30})", 4},
      {R"({"max_unlocked_lv": 51})", 4},
      {R"({"max_unlocked_lv": 0})", 1},  // a damaged store never closes the first region
      {R"({"max_unlocked_lv": -7})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs ? c.prefs : "fresh");
    Regions r(c.prefs ? std::optional<std::string>(c.prefs) : std::nullopt);
    for (int i = 0; i < static_cast<int>(NAMES.size()); ++i) {
      SCOPED_TRACE(NAMES[i]);
      const bool open = i < c.open;
      RegionButton& button = r.Region(NAMES[i]);
      EXPECT_EQ(button.locked, !open);
      EXPECT_EQ(button.textName->text, NAMES[i]);
      EXPECT_EQ(button.textName->gameObject().ActiveSelf(), open);
      EXPECT_EQ(button.imageLock->gameObject().ActiveSelf(), !open);
      ASSERT_EQ(button.sideGrasses.size(), 4u);
      for (const auto& grass : button.sideGrasses) {
        EXPECT_EQ(grass->color.a, open ? 1 : RegionButton::LOCKED_GRASS_ALPHA);
      }
      EXPECT_EQ(button.symbol->color.a, open ? 1 : RegionButton::LOCKED_SYMBOL_ALPHA);
      EXPECT_EQ(button.topGrass->color == button.lockedTop, !open);
    }
  }
}

TEST(RegionButton, AnOpenRegionOpensTheSelectorAtOnce) {
  struct Case {
    const char* prefs;
    const char* region;
  };
  const Case cases[] = {{R"({"max_unlocked_lv": 1})", "Greenwood"}, {R"({"max_unlocked_lv": 30})", "Dreamvale"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    Regions r(c.prefs);
    r.Press(c.region);
    EXPECT_EQ(r.h.engine().ActiveSceneName(), "LevelSelector");
  }
}

// A press on a locked stone opens nothing, not even through the lobby's tap to start: the lock
// answers with a click and a rattle, or with reduced motion a blink that never moves it. The
// meadow still starts the game afterwards.
TEST(RegionButton, ALockedRegionAnswersThePressWithItsLockAndStartsNothing) {
  struct Case {
    const char* prefs;
    bool moves;  // the lock rattles; otherwise it blinks dim in place
  };
  const Case cases[] = {
      {R"({"max_unlocked_lv": 29})", true},
      {R"({"max_unlocked_lv": 29, "key_reduce_motion": 1})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs);
    Regions r(c.prefs);
    RegionButton& dreamvale = r.Region("Dreamvale");
    const WorldAnchor& anchor = *dreamvale.imageLock->GetComponent<WorldAnchor>();
    const glm::vec3 rest = anchor.offset;
    const float alpha = dreamvale.imageLock->color.a;
    r.h.Peak();
    for (int press = 0; press < 2; ++press) {  // a second press while the first answer runs
      r.h.game.Tap(r.h.game.ScreenPointOf(dreamvale.transform().Position() + glm::vec3(0, 0.5f, 0)));
      float swing = 0;
      float dimmest = 1;
      for (int frame = 0; frame < 6; ++frame) {
        swing = std::max(swing, std::abs(anchor.offset.x - rest.x));
        dimmest = std::min(dimmest, dreamvale.imageLock->color.a);
        r.h.game.Frames(1);
      }
      EXPECT_EQ(swing > 0, c.moves);
      EXPECT_LE(swing, RegionButton::RATTLE_WIDTH / 2);
      EXPECT_EQ(dimmest < alpha, !c.moves);
      EXPECT_NEAR(r.h.Peak(), FrontHarness::BUTTON_LEVEL, 1e-5f) << "the button's click";
    }
    r.h.game.Seconds(4);
    EXPECT_EQ(r.h.engine().ActiveSceneName(), LobbyScene::NAME);
    EXPECT_EQ(anchor.offset, rest) << "the lock settles where it stood";
    EXPECT_EQ(dreamvale.imageLock->color.a, alpha);
    EXPECT_FLOAT_EQ(r.h.Peak(), 0) << "no magic sound of a start";

    const glm::vec2 meadow{r.h.engine().screen().width / 2.0f, r.h.engine().screen().height * 0.62f};
    r.h.game.Tap(meadow);
    r.h.game.Seconds(5);
    EXPECT_EQ(r.h.engine().ActiveSceneName(), "LevelSelector") << "the meadow still starts the game";
  }
}

// Tall phones must not cut the outer stones or their names at the screen's sides.
TEST(RegionButton, AllStonesAndTheirNamesStayOnNarrowScreens) {
  const glm::ivec2 sizes[] = {{1080, 2340}, {720, 1600}, {540, 960}, {768, 1024}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    FrontHarness h(FrontOptions().ProbeSound().ScreenSize(size.x, size.y).Prefs(R"({"max_unlocked_lv": 30})"));
    h.game.LoadScene(LobbyScene::NAME);
    for (RegionButton* region : h.scene().FindAll<RegionButton>()) {
      SCOPED_TRACE(region->name);
      const glm::vec2 stone = h.game.ScreenPointOf(region->gameObject());
      EXPECT_GT(stone.x, 0);
      EXPECT_LT(stone.x, size.x);
      const engine::Rect name = region->textName->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
      EXPECT_GE(name.min.x, 0);
      EXPECT_LE(name.max.x, size.x);
    }
  }
}

// Progress is read each time the lobby starts, not once per run.
TEST(RegionButton, ProgressWonSinceTheLastVisitOpensTheRegionOnTheNextOne) {
  Regions r(R"({"max_unlocked_lv": 9})");
  EXPECT_TRUE(r.Region("Frostmere").locked);
  r.h.engine().preferences().SetInt("max_unlocked_lv", 10);
  r.h.engine().preferences().Save();
  r.h.game.LoadScene(LobbyScene::NAME);
  EXPECT_FALSE(r.Region("Frostmere").locked);
}

}  // namespace
