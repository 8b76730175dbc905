/*
 * Tests the session that runs a real level scene for the checker. A session takes a headless
 * driver and a level number and loads the level as it is built; the tests then read the offered
 * pieces, lay them on cells, run the game's win check and ask where cells lie in the turned world.
 * A refused level shows as a session that is not loaded and offers nothing.
 */
#include "level_session.h"

#include <gtest/gtest.h>

#include "game/board/piece_kit.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/game_registry.h"
#include "support/level_harness.h"

namespace {

using tools::LevelSession;

// The constructor body runs after `driver` is built and the destructor body before it is
// destroyed, so both resets happen while the driver is alive.
struct LevelSessionTest : ::testing::Test {
  LevelSessionTest() { ResetGameStatics(); }
  ~LevelSessionTest() override { ResetGameStatics(); }

  platform::HeadlessDriver driver;
};

TEST_F(LevelSessionTest, ReadsHowThePiecesLandAtTheWorldsYaw) {
  // Level 2 keeps the world at yaw 0: pieces land as built. Level 5 starts at yaw 90, and the
  // floating pieces stand outside the world, so on the board they land a quarter turn left.
  struct Case {
    int level;
    std::vector<std::pair<std::string, unsigned>> pieces;
  };
  // A corner built open to north and east lands open to west and north after a quarter turn left.
  // The cross has the same sides at any yaw.
  const Case cases[] = {
      {2, {{"Straight1", PieceKit::STRAIGHT}, {"Corner1", PieceKit::CORNER}}},
      {5,
       {{"Corner1", PieceKit::WEST | PieceKit::NORTH},
        {"Corner2", PieceKit::WEST | PieceKit::NORTH},
        {"Cross1", PieceKit::CROSS}}},
  };
  for (const Case& c : cases) {
    LevelSession session(driver, c.level);
    ASSERT_TRUE(session.Loaded());
    // Stops on a wrong count, since the loop below indexes both lists by position; the order of
    // the pieces is part of what is tested.
    ASSERT_EQ(session.Offered().size(), c.pieces.size()) << "lv" << c.level;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(session.Offered()[i].name, c.pieces[i].first);
      EXPECT_EQ(session.Offered()[i].sides, c.pieces[i].second) << c.pieces[i].first << " in lv" << c.level;
    }
  }
}

TEST(LevelSessionRefused, ALevelTheGameRefusesIsNeverLoaded) {
  // The scene leaves for the level selector a frame after it refuses, its manager with it:
  // nothing of it may be read after the pop-in wait.
  struct Case {
    const char* what;
    int level;
  };
  const Case cases[] = {{"no such file", 31}, {"bases on one pad", 3}};
  for (const Case& c : cases) {
    LevelHarness h({{"Levels/lv3", R"({"lv": 3, "startPoint": {"name": "base-1", "x": -1, "y": -2},
                                       "endPoint": {"name": "base-2", "x": -1, "y": -2}})"}});
    LevelSession session(h, c.level);
    EXPECT_FALSE(session.Loaded()) << c.what;
    EXPECT_TRUE(session.Offered().empty()) << c.what;
  }
}

TEST_F(LevelSessionTest, WinCheckSucceedsOnlyOnceTheRoadIsWhole) {
  LevelSession session(driver, 4);
  SolverResult plan = LevelSolver::Solve(session.Model());
  ASSERT_TRUE(plan.solvable);
  const auto& placements = plan.solution.placements;

  EXPECT_FALSE(session.RunWinCheck());
  // A false result alone could also mean that the check never ran, so this is asked separately.
  EXPECT_TRUE(session.WinCheckRan());
  // Lays all pieces but the last. Writing `i + 1 <` avoids the unsigned wrap that `size() - 1`
  // would give on an empty list.
  for (std::size_t i = 0; i + 1 < placements.size(); ++i) {
    session.Lay(session.Offered()[placements[i].piece], placements[i].cell, placements[i].quarterTurns);
  }
  EXPECT_FALSE(session.RunWinCheck()) << "one piece short of the end";
  const auto& last = placements.back();
  ASSERT_EQ(session.Offered()[last.piece].shape, "Corner") << "a corner turned once never fits its old crossing";
  session.Lay(session.Offered()[last.piece], last.cell, last.quarterTurns + 1);
  EXPECT_FALSE(session.RunWinCheck()) << "the last piece turned one quarter too far";
  // Turns count from how the piece lies now, so -1 takes back the extra quarter.
  session.Lay(session.Offered()[last.piece], last.cell, -1);
  EXPECT_TRUE(session.RunWinCheck());
  EXPECT_TRUE(session.RouteJoinsBases());
}

TEST_F(LevelSessionTest, CellsFollowTheTurnedWorld) {
  // Level 9 starts at yaw 180: board cell (0,0) lies at world (4.5, 0, 4.5).
  LevelSession session(driver, 9);
  // Unturned, the cell's centre is at (-4.5, -4.5); a half turn negates both coordinates.
  glm::vec3 corner = session.WorldCentreOf({0, 0});
  EXPECT_NEAR(corner.x, 4.5f, 1e-4f);
  EXPECT_NEAR(corner.z, 4.5f, 1e-4f);
  // Column 3 and row 1 give x = -4.5 + 9 = 4.5 and z = -4.5 + 3 = -1.5 before the half turn.
  glm::vec3 other = session.WorldCentreOf({3, 1});
  EXPECT_NEAR(other.x, -4.5f, 1e-4f);
  EXPECT_NEAR(other.z, 1.5f, 1e-4f);
}

TEST_F(LevelSessionTest, FindsADebugLineOnlyAsAWholeLine) {
  LevelSession session(driver, 2);
  ASSERT_TRUE(session.Loaded());
  GuiDebugger* overlay = GuiDebugger::Instance.Get();
  ASSERT_TRUE(overlay && overlay->text);
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"Current Object == EndPoint. Done.", true},
      {"Pop Stack : 3\nCurrent Object == EndPoint. Done.", true},
      {"Current Object == EndPoint. Done.\nReaching after loop", true},
      {"x Current Object == EndPoint. Done.", false},
      {"Current Object == EndPoint. Done.!\nCurrent Object == EndPoint. Done", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Overwrites the overlay's text directly, so no win check has to run to produce the line.
    overlay->text->text = c.text;
    EXPECT_EQ(LevelSession::HasDebugLine(LevelSession::WIN_LINE), c.found) << c.text;
  }
}

}  // namespace
