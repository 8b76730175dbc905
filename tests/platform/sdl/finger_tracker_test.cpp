/*
 * Checks that window points become clamped screen pixels and that finger keys map to small
 * reusable ids. The second test runs one tracker through presses, releases and lookups, so each
 * expectation depends on the calls before it.
 */
#include "platform/sdl/finger_tracker.h"

#include <gtest/gtest.h>

namespace {

using Key = platform::FingerTracker::Key;

TEST(FingerTracker, NormalisedWindowPointsBecomePixelsFromTheBottomLeft) {
  struct Case {
    float x, y;
    glm::vec2 pixels;
  } cases[] = {
      {0, 0, {0, 960}},        // top-left of the window
      {1, 1, {540, 0}},        // bottom-right
      {0.5f, 0.25f, {270, 720}},
      {-0.2f, 1.4f, {0, 0}},   // a drag past the edge stays on the screen
  };
  for (const Case& c : cases) {
    // Y is flipped while scaling: 0.25 down the window gives (1 - 0.25) * 960 = 720. Out-of-range
    // input is clamped first, so -0.2 counts as 0 and 1.4 as 1.
    glm::vec2 p = platform::FingerTracker::ToScreenPixels(c.x, c.y, 540, 960);
    EXPECT_FLOAT_EQ(p.x, c.pixels.x) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(p.y, c.pixels.y) << c.x << "," << c.y;
  }
}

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
  EXPECT_EQ(fingers.Press(Key{9, 1}), 0) << "the primary id goes to the next finger down";
  EXPECT_EQ(fingers.Release(Key{3, 3}), std::nullopt) << "a finger never seen going down";
  // The expected order follows a, b and then the later finger, not ascending ids.
  EXPECT_EQ(fingers.ReleaseAll(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(fingers.Find(a), std::nullopt);
}

}  // namespace
