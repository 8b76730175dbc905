/*
 * Runs three continuous motions, bobbing, spinning and camera shake, at 60 frames a second and
 * checks that they stay within their bounds and come to rest correctly. Speeds and offsets are
 * partly random, so the tests either check ranges or overwrite the drawn values. An access struct
 * reads and sets the fields that the tests need for this. A frame is run after each component is
 * added, so that it has its start values before anything is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/game_fixture.h"
#include "game/effects/floater.h"
#include "game/effects/rotator.h"
#include "game/effects/shaking_camera.h"

// Kept at global scope: a type inside the unnamed namespace below would be a different one from
// any that a header could name as a friend.
struct MotionEffectsTestAccess {
  static void SetFactors(Floater& f, float speed, float distance, int direction) {
    f.floatSpeedFactor = speed;
    f.floatDistanceFactor = distance;
    f.floatDirection = direction;
  }
  static float SpinningSpeed(const Rotator& r) { return r.spinningSpeed; }
  static float SpeedFactor(const Floater& f) { return f.floatSpeedFactor; }
  static float DistanceFactor(const Floater& f) { return f.floatDistanceFactor; }
  static glm::vec3 OriginalPos(const ShakingCamera& c) { return c.originalPos; }
};

namespace {

using Access = MotionEffectsTestAccess;
using engine::GameObject;

TEST(Floater, BobsAtItsDrawnSpeedWithinItsDrawnDistanceAndStopsWhereItIs) {
  GameFixture f;
  GameObject& o = f.engine().scene().CreateObject("Stone");
  o.transform().SetPosition({1, 3, 2});
  auto& floater = o.AddComponent<Floater>();
  f.Frames(1);
  EXPECT_TRUE(floater.floating);
  const float speed = Access::SpeedFactor(floater), distance = Access::DistanceFactor(floater);
  EXPECT_TRUE(speed >= 0.5f && speed <= 0.99f && distance >= 0.5f && distance <= 0.99f);

  // Replaces the random draw so that the limits are known: 0.5 * 0.3 = 0.15 units a second, within
  // 0.5 * 0.5 = 0.25 either side of the starting height of 3.
  Access::SetFactors(floater, 0.5f, 0.5f, 1);
  float lowest = 3, highest = 3, lastY = o.transform().Position().y;
  float fastest = 0;
  // Twelve seconds is ample: 0.25 up takes about 1.7 s and 0.5 back down about 3.3 s, so both
  // edges are reached within 5 s.
  for (int i = 0; i < 60 * 12; ++i) {
    f.Frames(1);
    const float y = o.transform().Position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    // The change over one frame times 60 gives units a second.
    fastest = std::max(fastest, std::abs(y - lastY) * 60);
    lastY = y;
  }
  EXPECT_NEAR(fastest, 0.15f, 1e-3f) << "0.5 x 0.3 units a second";
  EXPECT_LE(highest, 3.25f + 1e-5f);
  EXPECT_GE(lowest, 2.75f - 1e-5f);
  EXPECT_GT(highest, 3.24f) << "it turns at the band's edge, not before";
  EXPECT_LT(lowest, 2.76f);
  EXPECT_EQ(o.transform().Position().x, 1);

  floater.StopFloating();
  const glm::vec3 still = o.transform().Position();
  f.Frames(30);
  EXPECT_EQ(o.transform().Position(), still);
}

TEST(Rotator, SpinsAboutItsOwnZAndNeverLeavesItsBand) {
  GameFixture f;
  GameObject& o = f.engine().scene().CreateObject("Crystal");
  o.transform().SetPosition({0, 4, 0});
  auto& rotator = o.AddComponent<Rotator>();
  f.Frames(1);
  const float spin = Access::SpinningSpeed(rotator);
  EXPECT_TRUE(spin >= 40 && spin <= 80) << spin;
  // A turn about the object's own z axis leaves Forward unchanged, so any drift of this vector
  // shows a turn about another axis.
  const glm::vec3 axis = o.transform().Forward();
  float lowest = 4, highest = 4;
  for (int i = 0; i < 60 * 6; ++i) {
    f.Frames(1);
    lowest = std::min(lowest, o.transform().Position().y);
    highest = std::max(highest, o.transform().Position().y);
    EXPECT_NEAR(glm::length(o.transform().Forward() - axis), 0, 1e-4f) << "the z axis stays put";
  }
  EXPECT_LE(highest, 4.25f + 1e-5f);
  EXPECT_GE(lowest, 3.75f - 1e-5f);
  // The band is 0.5 high; covering over 0.4 of it shows that the object really bobs while it
  // spins.
  EXPECT_GT(highest - lowest, 0.4f);
}

TEST(ShakingCamera, ShakesForItsDurationThenRestsExactlyWhereItWas) {
  GameFixture f;
  GameObject& rig = f.engine().scene().CreateObject("Rig");
  // The mount has a parent and a non-zero local position, so shaking or resting in world space, or
  // about the origin, would be noticed.
  GameObject& mount = f.engine().scene().CreateObject("Mount", &rig);
  mount.transform().localPosition = {1, 2, 3};
  GameObject& cam = f.engine().scene().CreateObject("Camera", &mount);
  cam.SetActive(false);  // set up before it wakes, as a scene's builder does
  auto& shaker = cam.AddComponent<ShakingCamera>();
  shaker.camTransform = &mount;
  cam.SetActive(true);
  f.Frames(1);
  EXPECT_EQ(Access::OriginalPos(shaker), glm::vec3(1, 2, 3));

  shaker.shakeDuration = 0.5f;
  int moved = 0, frames = 0;
  while (shaker.shakeDuration > 0) {
    f.Frames(1);
    ++frames;
    const glm::vec3 offset = mount.transform().localPosition - glm::vec3(1, 2, 3);
    EXPECT_LE(glm::length(offset), 0.7f + 1e-5f);
    // Offsets are random, so a few frames without movement are tolerated: more than 25 of the 30
    // must differ from rest.
    moved += glm::length(offset) > 0 ? 1 : 0;
  }
  EXPECT_EQ(frames, 30) << "half a second at 60 frames a second";
  EXPECT_GT(moved, 25);
  // The shake time has run out, but the last offset may still be applied; the following frame
  // restores the rest position.
  f.Frames(1);
  EXPECT_EQ(mount.transform().localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(shaker.shakeDuration, 0);
  EXPECT_EQ(cam.transform().localPosition, glm::vec3(0)) << "only the mount is shaken";
}

TEST(ShakingCamera, AtRestItPinsItsOwnObjectWhenGivenNoOther) {
  GameFixture f;
  GameObject& cam = f.engine().scene().CreateObject("Camera");
  cam.transform().localPosition = {0, 5, -2};
  auto& shaker = cam.AddComponent<ShakingCamera>();
  f.Frames(1);
  EXPECT_EQ(shaker.camTransform.Get(), &cam);
  // The rest position was taken in the first frame and is written back on later ones, so moving a
  // resting camera from outside does not last.
  cam.transform().localPosition = {3, 3, 3};
  f.Frames(1);
  EXPECT_EQ(cam.transform().localPosition, glm::vec3(0, 5, -2)) << "moved by someone else, put back";
  // A negative time counts as no shake and is brought back to 0.
  shaker.shakeDuration = -1;
  f.Frames(1);
  EXPECT_EQ(shaker.shakeDuration, 0);
}

}  // namespace
