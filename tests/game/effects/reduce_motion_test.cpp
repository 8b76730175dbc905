/*
 * Covers a stored preference that calms motion and the two effects that obey it. The switch is
 * kept in the engine's preferences, so each test sets it through its own fixture before creating
 * the effect. With the switch on, the camera does not shake at all, while the tutorial highlight
 * keeps pulsing over a narrower range.
 */
#include "game/effects/reduce_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/services/preferences.h"
#include "engine/view/render_components.h"
#include "game/effects/shaking_camera.h"
#include "game/effects/tutorial_path.h"
#include "support/game_fixture.h"

namespace {

// Off by default and for any stored value but 1: the effects then move exactly as designed.
TEST(ReduceMotion, IsOnOnlyForAStoredOneAndSetSavesAtOnce) {
  GameFixture f;
  EXPECT_FALSE(ReduceMotion::On(f.engine()));
  // 2 and -1 are included because a plain non-zero test would take them for on.
  for (int stored : {0, 2, -1}) {
    f.engine().preferences().SetInt(ReduceMotion::KEY_REDUCE_MOTION, stored);
    EXPECT_FALSE(ReduceMotion::On(f.engine())) << stored;
  }
  ReduceMotion::Set(f.engine(), true);
  EXPECT_TRUE(ReduceMotion::On(f.engine()));
  EXPECT_EQ(f.engine().preferences().GetInt(ReduceMotion::KEY_REDUCE_MOTION), 1);
  ReduceMotion::Set(f.engine(), false);
  EXPECT_FALSE(ReduceMotion::On(f.engine()));
}

TEST(ReduceMotion, TheCameraHoldsStillInsteadOfShaking) {
  for (bool reduced : {false, true}) {
    GameFixture f;
    ReduceMotion::Set(f.engine(), reduced);
    engine::GameObject& mount = f.engine().scene().CreateObject("Mount");
    mount.transform().localPosition = {1, 2, 3};
    auto& shaker = mount.AddComponent<ShakingCamera>();
    f.Frames(1);
    shaker.shakeDuration = 0.5f;
    float furthest = 0;
    // 20 frames are a third of a second, less than the 0.5 s requested, so the normal shake is
    // still running when it is measured.
    for (int i = 0; i < 20; ++i) {
      f.Frames(1);
      furthest = std::max(furthest, glm::distance(mount.transform().localPosition, glm::vec3(1, 2, 3)));
    }
    if (reduced) {
      EXPECT_EQ(furthest, 0);
      // Too little time has passed to count down from 0.5, so the request must have been dropped.
      EXPECT_EQ(shaker.shakeDuration, 0);
    } else {
      EXPECT_GT(furthest, 0.05f);
    }
  }
}

TEST(ReduceMotion, TheTutorialHighlightPulsesInItsUpperHalfOnly) {
  GameFixture f(0.02);
  ReduceMotion::Set(f.engine(), true);
  engine::GameObject& o = f.engine().scene().CreateObject("Hilight");
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  o.AddComponent<TutorialPath>();
  std::vector<float> seen;
  for (int i = 0; i < 60; ++i) {
    f.Frames(1);
    seen.push_back(renderer.color.a);
  }
  // The normal pulse goes from 0 to 0.5; the reduced one must stay at 0.25 or above and still
  // reach the top.
  EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 0.25f - 1e-6f);
  EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 0.5f, 1e-6f) << "still a pulse, a soft one";
}

}  // namespace
