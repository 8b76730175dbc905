/*
 * Samples the alpha of a highlight that pulses up and down by a fixed step per frame. The object
 * is hidden first, to show that the pulse waits until it is active and then starts from 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/view/render_components.h"
#include "support/game_fixture.h"
#include "game/effects/tutorial_path.h"

namespace {

TEST(TutorialPath, PulsesBetweenZeroAndAHalfInStepsOfTwoHundredths) {
  GameFixture f(0.02);
  engine::GameObject& o = f.engine().scene().CreateObject("Hilight");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.color = {0.8f, 0.9f, 1, 0.5f};
  o.AddComponent<TutorialPath>();
  o.SetActive(false);
  f.Frames(10);
  EXPECT_EQ(renderer.color.a, 0.5f) << "nothing before it is first shown";

  o.SetActive(true);
  std::vector<float> seen;
  for (int i = 0; i < 120; ++i) {
    f.Frames(1);
    seen.push_back(renderer.color.a);
  }
  EXPECT_FLOAT_EQ(seen[0], 0.02f) << "the first value shown";
  // 25 steps of 0.02 make 0.5; another 25 down return to 0 at index 49.
  EXPECT_FLOAT_EQ(seen[24], 0.5f);
  EXPECT_FLOAT_EQ(seen[25], 0.48f) << "turns at the step that reaches the top";
  EXPECT_NEAR(seen[49], 0, 1e-6f);
  EXPECT_NEAR(seen[50], 0.02f, 1e-6f) << "a full pulse is 50 steps";
  for (float a : seen) {
    EXPECT_LE(a, 0.5f + 1e-6f);
    EXPECT_GE(a, -1e-6f);
  }
  // The pulse must leave the renderer's other colour channels as they were.
  EXPECT_EQ(renderer.color.r, 0.8f);
}

}  // namespace
