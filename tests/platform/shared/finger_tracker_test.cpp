/*
 * Takes one tracker through a sequence of presses, releases and lookups to check how finger ids
 * are handed out and freed; each step relies on the state left by the one before.
 */
#include "platform/shared/finger_tracker.h"

#include <gtest/gtest.h>

namespace {

using Key = platform::FingerTracker::Key;

TEST(FingerTracker, IdsAreSmallAndTheLowestFreeOneIsReused) {
  platform::FingerTracker fingers;
  Key mouse{-1, 0}, a{7, 100}, b{7, 101};
  EXPECT_EQ(fingers.Press(mouse), 0);
  EXPECT_EQ(fingers.Press(a), 1);
  EXPECT_EQ(fingers.Press(a), 1) << "a repeated down keeps its id";
  EXPECT_EQ(fingers.Press(b), 2);
  EXPECT_EQ(fingers.Release(mouse), 0);
  EXPECT_EQ(fingers.Find(mouse), std::nullopt);
  EXPECT_EQ(fingers.Find(b), 2);
  // Ids 1 and 2 are still held, so 0 is the lowest free one.
  EXPECT_EQ(fingers.Press(Key{9, 1}), 0) << "the primary id goes to the next finger down";
  EXPECT_EQ(fingers.Release(Key{3, 3}), std::nullopt) << "a finger never seen going down";
  EXPECT_EQ(fingers.ReleaseAll(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(fingers.Find(a), std::nullopt);
}

}  // namespace
