/*
 * Follows a Popper's target scale frame by frame through growth to a peak and settling to a
 * finish. The fixture sets a start of 0, a peak of 1.2 and a finish of 1; Pop applies the first
 * step at once and the frames do the rest. Tests change the limits before Pop, or use very long
 * frames, to reach the edge cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/effects/popper.h"
#include "support/game_fixture.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;

struct PopFixture : GameFixture {
  explicit PopFixture(double step) : GameFixture(step) {
    GameObject& o = engine().scene().CreateObject("Button");
    target = &engine().scene().CreateObject("Target", &o);
    popper = &o.AddComponent<Popper>();
    popper->target = target;
    popper->scaleStart = 0;
    popper->scaleOver = 1.2f;
    popper->scaleFinish = 1;
    popper->timeFromStartToOver = 0.2f;
    popper->timeFromOverToFinish = 0.1f;
  }
  float Scale() const { return target->transform().localScale.x; }
  // Scales seen at the end of each frame until the pop is over.
  std::vector<float> Play(int frames) {
    std::vector<float> seen{Scale()};
    for (int i = 0; i < frames; ++i) {
      // Sampling once per frame, after it has run, means a value that is overwritten within a
      // frame is not seen.
      Frames(1);
      seen.push_back(Scale());
    }
    return seen;
  }
  GameObject* target;
  Popper* popper;
};

TEST(Popper, GrowsPastItsSizeAndSettlesExactlyOnTheFinish) {
  PopFixture f(0.02);
  f.popper->Pop();
  EXPECT_EQ(f.Scale(), 0) << "the first step runs at once";
  // 40 frames are 0.8 s, well past the 0.3 s of the pop, so the last sample is the resting scale.
  std::vector<float> seen = f.Play(40);
  float peak = 0;
  bool settling = false;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    peak = std::max(peak, seen[i]);
    if (seen[i] < seen[i - 1]) settling = true;
    if (!settling) {
      EXPECT_GE(seen[i], seen[i - 1]);
    } else {
      EXPECT_LE(seen[i], seen[i - 1]);
    }
    EXPECT_LE(seen[i], 1.2f);
  }
  EXPECT_EQ(peak, 1.2f);
  EXPECT_EQ(seen.back(), 1.0f);
  // Five frames of 0.02 s are half of the 0.2 s growth, and half of 1.2 is 0.6.
  EXPECT_NEAR(seen[5], 0.6f, 0.07f) << "halfway to the peak after 0.1 s";
}

TEST(Popper, LongFramesLandOnThePeakAndTheFinishNeverBeyond) {
  PopFixture f(0.5);
  f.popper->Pop();
  EXPECT_EQ(f.Play(1).back(), 1.2f);
  EXPECT_EQ(f.Play(1).back(), 1.2f) << "the settle phase starts at the peak";
  EXPECT_EQ(f.Play(1).back(), 1.0f);
  // Further frames must leave the finished scale alone.
  f.Frames(3);
  EXPECT_EQ(f.Scale(), 1.0f);
}

TEST(Popper, PeakBelowTheStartJumpsToItAndAFinishAboveThePeakStopsThere) {
  PopFixture f(0.02);
  f.popper->scaleStart = 2;
  f.popper->scaleOver = 1.5f;
  f.popper->scaleFinish = 1;
  f.popper->Pop();
  EXPECT_EQ(f.Scale(), 1.5f);
  f.Play(20);
  EXPECT_EQ(f.Scale(), 1.0f);

  PopFixture g(0.02);
  // The finish is now above the peak of 1.2, and the scale is expected to remain at the peak.
  g.popper->scaleFinish = 1.5f;
  g.popper->Pop();
  g.Play(30);
  EXPECT_EQ(g.Scale(), 1.2f);
}

}  // namespace
