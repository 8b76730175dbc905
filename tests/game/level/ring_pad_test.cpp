/*
 * Checks RingPad in both directions against LevelSolver::FeedOf. One test goes from a base to a
 * pad, the next from an index to a base and back through RingPad::Of, and the last gives Of a base
 * turned by a further 45 degrees. The tests share no state.
 */
#include "game/level/ring_pad.h"

#include <gtest/gtest.h>

#include <set>

#include "game/board/level_solver.h"

namespace {

// The solver's own geometry of a base is the reference: a pad is a place off the board from
// which a base feeds a board cell.
TEST(RingPad, IsExactlyWhereTheSolverSeesABaseOffTheBoardFeedingACell) {
  std::set<int> seen;
  for (int x = -4; x <= 4; ++x) {
    for (int y = -4; y <= 4; ++y) {
      for (int rot : {-90, 0, 90, 180, 270, 360, 450}) {
        Data::Base base;
        base.x = x;
        base.y = y;
        base.rot = rot;
        const BaseFeed feed = LevelSolver::FeedOf(x, y, rot);
        const bool onRing = feed.cell.OnBoard() && !feed.pad.OnBoard();
        const std::optional<RingPad> pad = RingPad::Of(base);
        ASSERT_EQ(pad.has_value(), onRing) << x << "," << y << " yaw " << rot;
        if (!pad) continue;
        EXPECT_EQ(pad->FedColumn(), feed.cell.column);
        EXPECT_EQ(pad->FedRow(), feed.cell.row);
        // The two yaws may differ by whole turns: 90 against a rot of 450 gives -360, which leaves
        // 0. Adding 360 before the second remainder brings a negative result into range.
        EXPECT_EQ(((pad->Yaw() - rot) % 360 + 360) % 360, 0);
        seen.insert(pad->Index());
      }
    }
  }
  // The sweep must reach each index, so its range has to cover the whole ring.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(RingPad::COUNT));
}

TEST(RingPad, EachIndexGivesABaseThatStandsOnIt) {
  std::set<std::pair<int, int>> feedsFrom;
  for (int i = 0; i < RingPad::COUNT; ++i) {
    const RingPad pad = RingPad::FromIndex(i);
    const Data::Base base = pad.Base("base-3");
    EXPECT_TRUE(base.enabled);
    EXPECT_EQ(base.name, "base-3");
    EXPECT_EQ(RingPad::Of(base), pad) << i;
    EXPECT_EQ(pad.Index(), i);
    const BaseFeed feed = LevelSolver::FeedOf(base.x, base.y, base.rot);
    EXPECT_TRUE(feedsFrom.insert({feed.pad.column, feed.pad.row}).second) << "two indices on one pad: " << i;
  }
}

TEST(RingPad, AYawThatIsNoQuarterTurnStandsOnNoPad) {
  Data::Base base = RingPad::FromIndex(5).Base("base-1");
  base.rot += 45;
  EXPECT_FALSE(RingPad::Of(base));
}

}  // namespace
