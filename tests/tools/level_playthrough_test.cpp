// Every level played from its start to the win line through the player's own input path:
// presses on the floating pieces, drags to the solver's cells, lifts, and taps on the
// piece-turn buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"
#include "game/game_registry.h"
#include "game/art/forest_floor_meshes.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_theme_content.h"
#include "game/theme/forest_floor.h"
#include "game/theme/theme_manager.h"
#include "game/theme/tree.h"
#include "support/level_play.h"
#include "level_checker.h"
#include "level_session.h"

namespace {

using tools::LevelSession;

constexpr double DRAG_SECONDS = 0.1;    // a quick flick of the finger; still no swipe
constexpr double CHECK_SECONDS = 0.15;  // the win check runs 0.1 s after a drop
// From the win: a second's lead-in, the flight, the finish and the celebration up to the panel
// (about 6.7 s at 60 frames a second, where every 0.02-s step takes two frames).
constexpr double CELEBRATION_LIMIT_SECONDS = 25;
// From the panel until the last bird has come and the fog has gone.
constexpr double CELEBRATION_TAIL_SECONDS = 6;

class LevelPlaythrough : public ::testing::TestWithParam<int> {
 protected:
  LevelPlaythrough() { ResetGameStatics(); }
  ~LevelPlaythrough() override { ResetGameStatics(); }

  platform::HeadlessDriver driver;
};

TEST_P(LevelPlaythrough, SolvedThroughPlayerInput) {
  const int levelNum = GetParam();
  LevelSession session(driver, levelNum);
  ASSERT_TRUE(session.Loaded());
  SolverResult plan = LevelSolver::Solve(session.Model());
  ASSERT_TRUE(plan.solvable);
  const float yaw = session.manager().world->transform().EulerAngles().y;

  const auto& placements = plan.solution.placements;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    EXPECT_FALSE(LevelPlay::Solved()) << "solved before step " << i;
    const tools::OfferedPiece& piece = session.Offered()[placements[i].piece];
    const glm::vec3 target = session.WorldCentreOf(placements[i].cell);
    LevelPlay::DragPiece(driver, piece.name, target, DRAG_SECONDS);
    LevelPlay::TurnSelected(driver, placements[i].quarterTurns);

    const glm::vec3 at = piece.path->transform().Position();
    ASSERT_FALSE(piece.path->floating) << piece.name;
    EXPECT_NEAR(at.x, target.x, 1e-3f) << piece.name;
    EXPECT_NEAR(at.z, target.z, 1e-3f) << piece.name;
  }
  driver.Seconds(CHECK_SECONDS);
  EXPECT_TRUE(LevelPlay::Solved()) << "lv" << levelNum << ": " << LevelPlay::LastCheck().size()
                                    << " lines in the last check";
  EXPECT_EQ(session.manager().world->transform().EulerAngles().y, yaw) << "no drag turned the world";

  // The whole celebration: the character flies the road, the forest wakes, the win panel comes
  // once the side grasses are in, and everything settles with twenty birds and the fog gone.
  engine::Engine& e = driver.engine();
  const engine::GameObject& panel = *LevelPlay::Find(e, LevelScene::GUI_WIN);
  const double solvedAt = e.clock().exactTime;
  // The forest floor turns green with the large tree, under the white flash.
  const ThemeManager& theme = *session.manager().themeManager;
  const auto& floor = *LevelPlay::Find(e, LevelThemeContent::FOREST_FLOOR)->GetComponent<ForestFloor>();
  const auto& floorMesh = *floor.GetComponent<engine::MeshRenderer>();
  EXPECT_FALSE(floor.IsGreen());
  bool treeSeen = false;
  while (!panel.ActiveSelf() && e.clock().exactTime - solvedAt < CELEBRATION_LIMIT_SECONDS) {
    driver.Frames(1);
    if (treeSeen || !theme.largeTree->ActiveSelf()) {
      EXPECT_EQ(floor.IsGreen(), treeSeen);
      continue;
    }
    treeSeen = true;
    EXPECT_TRUE(floor.IsGreen());
    EXPECT_EQ(floorMesh.mesh, art::ForestFloorMesh(true));
    // The white has begun to clear in this very frame: one step of its fade.
    EXPECT_GE(theme.faderWhite->GetComponent<engine::Image>()->color.a, 0.98f) << "the change is seen";
  }
  ASSERT_TRUE(panel.ActiveSelf()) << "lv" << levelNum << ": no win panel";
  EXPECT_TRUE(treeSeen);
  for (const auto& grass : theme.sideGrasses) {
    if (const auto* mesh = grass->GetComponent<engine::MeshRenderer>()) {
      EXPECT_GE(mesh->color.a, 1.0f);
    }
  }
  driver.Seconds(CELEBRATION_TAIL_SECONDS);
  EXPECT_EQ(theme.flock->BirdCount(), 20);
  EXPECT_LE(theme.fogTop1->GetComponent<engine::Image>()->color.a, 0.0f);
  for (const Tree* tree : theme.nodeEnvironment->GetComponentsInChildren<Tree>()) {
    for (const auto& leaf : tree->leaves) EXPECT_EQ(leaf->transform().localScale, glm::vec3(1));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPlaythrough, ::testing::Range(1, tools::LevelChecker::LEVEL_COUNT + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "lv" + std::to_string(info.param); });

}  // namespace
