#include "game/frontend/region_button.h"

#include <gtest/gtest.h>

#include <string>

#include "support/front_harness.h"
#include "game/scenes/lobby_scene.h"

namespace {

struct Regions {
  Regions() : h(FrontOptions().ProbeSound()) { h.game.LoadScene(LobbyScene::NAME); }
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

TEST(RegionButton, ShowsItsNameWhenOpenAndItsLockWhenLocked) {
  Regions r;
  for (const LobbyScene::Region& region : LobbyScene::REGIONS) {
    SCOPED_TRACE(region.name);
    RegionButton& button = r.Region(region.name);
    EXPECT_EQ(button.textName->text, region.name);
    EXPECT_EQ(button.textName->gameObject().ActiveSelf(), !region.locked);
    EXPECT_EQ(button.imageLock->gameObject().ActiveSelf(), region.locked);
  }
}

TEST(RegionButton, AnOpenRegionOpensTheSelectorAtOnce) {
  Regions r;
  r.Press("Greenwood");
  EXPECT_EQ(r.h.engine().ActiveSceneName(), "LevelSelector");
}

TEST(RegionButton, ALockedRegionIgnoresThePress) {
  Regions r;
  r.Press("Frostmere");
  EXPECT_EQ(r.h.engine().ActiveSceneName(), LobbyScene::NAME) << "only the lobby's own tap, with its fade, leads on";
}

}  // namespace
