// Every level played from its start to the win line through the player's own input path:
// presses on the floating pieces, drags to the solver's cells, lifts, and taps on the
// piece-turn buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/game_registry.h"
#include "support/level_play.h"
#include "level_checker.h"
#include "level_session.h"

namespace {

using tools::LevelSession;

constexpr double DRAG_SECONDS = 0.1;    // a quick flick of the finger; still no swipe
constexpr double CHECK_SECONDS = 0.15;  // the win check runs 0.1 s after a drop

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
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPlaythrough, ::testing::Range(1, tools::LevelChecker::LEVEL_COUNT + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "lv" + std::to_string(info.param); });

}  // namespace
