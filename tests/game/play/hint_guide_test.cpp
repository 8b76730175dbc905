/*
 * Runs the hint feature inside loaded levels and checks the ghost it shows against the solver, the
 * win check and the hint button. Most tests open a LevelSession on the fixture's driver, ask for a
 * hint, and then either lay the piece as the ghost shows or make another move. The tutorial test
 * starts its level through LevelPlay instead and uses drags and taps.
 */
#include "game/play/hint_guide.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "game/board/path.h"
#include "game/frontend/button_tint.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "level_checker.h"
#include "level_session.h"
#include "support/level_play.h"

namespace {

using tools::LevelSession;

// Game statics outlive a single test, so they are reset on both sides of each one. The driver is a
// member: it exists before the first reset and is destroyed after the last.
struct HintFixture : ::testing::Test {
  HintFixture() { ResetGameStatics(); }
  ~HintFixture() override { ResetGameStatics(); }

  HintGuide& Hints(LevelSession& s) { return *s.manager().gameObject().GetComponent<HintGuide>(); }

  // Lays the hinted piece where its ghost shows, turned as the ghost is.
  static void FollowHint(LevelSession& s, HintGuide& hints) {
    // Both pointers are dereferenced unchecked, so a hint must be showing: call this only after
    // ShowHint has returned true.
    Path& piece = *hints.HintedPiece();
    const engine::GameObject& ghost = *hints.Ghost();
    piece.Place(s.manager().nodeWorldPaths.Get(), ghost.transform().Position());
    piece.transform().SetRotation(ghost.transform().Rotation());
  }

  // Goes through the world's inverse transform, so the cell is right however the board is turned.
  static BoardCell GhostCell(LevelSession& s, HintGuide& hints) {
    return LevelSolver::CellAt(s.manager().world->transform().InverseTransformPoint(hints.Ghost()->transform().Position()));
  }

  platform::HeadlessDriver driver;
};

// Hint after hint, on every level, from an empty board and from a board with one piece laid
// wrong: following the ghosts solves the level, by the game's own win check.
TEST_F(HintFixture, FollowingTheGhostsSolvesEveryLevel) {
  for (int level = 1; level <= tools::LevelChecker::LEVEL_COUNT; ++level) {
    for (bool wrongFirst : {false, true}) {
      SCOPED_TRACE("lv" + std::to_string(level) + (wrongFirst ? " after a wrong piece" : ""));
      LevelSession session(driver, level);
      ASSERT_TRUE(session.Loaded());
      HintGuide& hints = Hints(session);
      if (wrongFirst) session.Lay(session.Offered().back(), {0, 3}, 1);  // a corner cell, turned
      int steps = 0;
      bool solved = false;
      // The cap turns hints that never reach a solution into a failed expectation instead of an
      // endless loop.
      while (!solved && steps < 12) {
        ASSERT_TRUE(hints.ShowHint()) << "step " << steps;
        ASSERT_FALSE(session.manager().boardRocks->Blocks(GhostCell(session, hints))) << "a ghost on a rock";
        FollowHint(session, hints);
        solved = session.RunWinCheck();
        ++steps;
      }
      EXPECT_TRUE(solved);
    }
  }
}

TEST_F(HintFixture, APieceLaidRightIsKeptAndAnyMoveClearsTheGhost) {
  // Samples every seventh level: 2, 9, 16 and so on up to LEVEL_COUNT.
  for (int level = 2; level <= tools::LevelChecker::LEVEL_COUNT; level += 7) {
    SCOPED_TRACE("lv" + std::to_string(level));
    LevelSession session(driver, level);
    HintGuide& hints = Hints(session);
    const SolverResult plan = LevelSolver::Solve(session.Model());
    // With one placement laid by hand, a second is needed for the hint to have something left to
    // show.
    ASSERT_GE(plan.solution.placements.size(), 2u);
    const Placement& first = plan.solution.placements.front();
    // A placement names its piece by index into the offered pieces.
    const tools::OfferedPiece& laid = session.Offered()[static_cast<std::size_t>(first.piece)];
    session.Lay(laid, first.cell, first.quarterTurns);
    driver.Frames(1);
    ASSERT_TRUE(hints.ShowHint());
    EXPECT_NE(hints.HintedPiece(), laid.path);
    EXPECT_NE(GhostCell(session, hints), first.cell);
    EXPECT_TRUE(hints.Ghost()->ActiveSelf());

    session.manager().RotatePathRight();  // a move: the ghost goes
    driver.Frames(2);
    EXPECT_FALSE(hints.Ghost()->ActiveSelf());
    EXPECT_EQ(hints.HintedPiece(), nullptr);
  }
}

TEST_F(HintFixture, AfterAQuietSpellTheHintShowsByItself) {
  LevelSession session(driver, 5);
  HintGuide& hints = Hints(session);
  // The two waits straddle the limit: two seconds short of it, then half a second past it.
  driver.Seconds(HintGuide::IDLE_SECONDS - 2);
  EXPECT_FALSE(hints.Ghost()->ActiveSelf());
  driver.Seconds(2.5);
  EXPECT_TRUE(hints.Ghost()->ActiveSelf());
}

// The tutorial is the hint while it runs: the bulb is greyed out and takes no press until
// the first drop ends the tutorial (here in level 2, where it runs too until it is done).
TEST_F(HintFixture, WhileTheTutorialShowsTheWayTheHintControlIsSpent) {
  LevelPlay::Start(driver, 2, /*tutorialDone=*/false);
  engine::Engine& e = driver.engine();
  engine::GameObject& bulb = *LevelPlay::Find(e, LevelScene::BUTTON_HINT);
  // Returns whether the button takes presses, and on the way checks that each image under it has
  // full alpha when it does and the disabled alpha when it does not.
  const auto lit = [&] {
    for (const engine::Image* image : bulb.GetComponentsInChildren<engine::Image>()) {
      if (image->color.a != (bulb.GetComponent<engine::Button>()->interactable ? 1 : ButtonTint::DISABLED_ALPHA)) {
        ADD_FAILURE() << "the bulb's look follows its state";
      }
    }
    return bulb.GetComponent<engine::Button>()->interactable;
  };
  HintGuide& hints = *LevelPlay::Manager(e)->gameObject().GetComponent<HintGuide>();
  driver.Until(2.05);
  EXPECT_FALSE(lit()) << "swipe step";
  EXPECT_FALSE(e.ui().Click(LevelScene::BUTTON_HINT)) << "takes no press";

  const glm::vec2 emptySpace{540, 1400};
  driver.Drag(emptySpace, emptySpace + glm::vec2(400, 0), 0.2);
  // Waits out the board's turn, with a tenth of a second to spare, before looking for the drag
  // step.
  driver.Seconds(GameManager::WORLD_ROT_TIME + 0.1);
  ASSERT_TRUE(LevelPlay::Manager(e)->tutorialDrag->ActiveSelf());
  EXPECT_FALSE(lit()) << "drag step";
  EXPECT_FALSE(e.ui().Click(LevelScene::BUTTON_HINT)) << "takes no press";
  EXPECT_FALSE(hints.Ghost()->ActiveSelf());

  LevelPlay::DragPiece(driver, "Straight1", LevelPlay::BoardCell(e, {-4.5f, 0, 4.5f}));
  driver.Seconds(0.2);
  EXPECT_TRUE(lit()) << "the tutorial is done";
  EXPECT_TRUE(driver.TapUI(LevelScene::BUTTON_HINT));
  EXPECT_TRUE(hints.Ghost()->ActiveSelf());
}

}  // namespace
