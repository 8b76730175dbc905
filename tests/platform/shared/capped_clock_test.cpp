/*
 * Drives the clock from a variable the test changes by hand, so that normal steps, stalls,
 * backward jumps and restarts give exact deltas without waiting.
 */
#include "platform/shared/capped_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(CappedClock, RealTimeWithStallsCappedAndAFreshStartAfterRestart) {
  double now = 100;
  platform::CappedClock clock([&now] { return now; });
  EXPECT_DOUBLE_EQ(clock.NextDeltaSeconds(), platform::CappedClock::FIRST_DELTA);
  now += 0.02;
  EXPECT_NEAR(clock.NextDeltaSeconds(), 0.02, 1e-9);
  now += 5;  // a stall
  EXPECT_DOUBLE_EQ(clock.NextDeltaSeconds(), platform::CappedClock::MAX_DELTA);
  now -= 1;  // a counter that steps back never gives negative time
  EXPECT_DOUBLE_EQ(clock.NextDeltaSeconds(), 0);
  // These 0.05 seconds pass before the restart and must not show up in the next delta.
  now += 0.05;
  clock.Restart();
  EXPECT_DOUBLE_EQ(clock.NextDeltaSeconds(), platform::CappedClock::FIRST_DELTA);
  now += 0.03;
  EXPECT_NEAR(clock.NextDeltaSeconds(), 0.03, 1e-9);
}

}  // namespace
