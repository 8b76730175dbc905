/*
 * Checks rotations mostly by what they do to unit vectors, within a tolerance. Angles are in
 * degrees, +z is forward, and a positive yaw turns it towards +x.
 */
#include <gtest/gtest.h>

#include "engine/core/orientation.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Orientation, PositiveYawTurnsForwardTowardsPlusX) {
  ExpectNear(engine::Yaw(90) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(engine::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Orientation, EulerRoundTripsInZeroTo360) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 270, 0}, {30, 45, 10}, {350, 120, 5}, {10, 359.5f, 0}};
  for (glm::vec3 e : cases) ExpectNear(engine::ToEuler(engine::FromEuler(e)), e);
  // Angles come back in [0, 360), so -90 reads as 270 and 360 as 0.
  ExpectNear(engine::ToEuler(engine::FromEuler({0, -90, 0})), {0, 270, 0});
  ExpectNear(engine::ToEuler(engine::FromEuler({0, 360, 0})), {0, 0, 0});
}

TEST(Orientation, LookRotationPutsPlusZAlongTheDirection) {
  const glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, -1, 0.5f}};
  for (glm::vec3 d : dirs) ExpectNear(engine::LookRotation(d) * glm::vec3(0, 0, 1), glm::normalize(d));
  // A zero vector has no direction to face, so the identity is expected.
  glm::quat q = engine::LookRotation({0, 0, 0});
  EXPECT_FLOAT_EQ(q.w, 1);
}

TEST(Orientation, RotateTowardsStepsAtMostTheGivenAngleAndLandsExactly) {
  glm::quat from = engine::Yaw(0);
  glm::quat to = engine::Yaw(180);
  glm::quat step = engine::RotateTowards(from, to, 30);
  EXPECT_NEAR(engine::AngleBetween(from, step), 30, 1e-2);
  // Just 10 of the allowed 30 degrees remain, so the step must stop at 180 and not run on to 200.
  glm::quat last = engine::RotateTowards(engine::Yaw(170), to, 30);
  EXPECT_NEAR(engine::AngleBetween(last, to), 0, 1e-3);
}

TEST(Orientation, RotationAboutOwnAxesComposesOnTheRight) {
  // Yaw 90 then a local pitch of 90 points +z down: the pitch is about the turned x axis.
  glm::quat q = engine::Yaw(90) * engine::FromEuler({90, 0, 0});
  ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
  // The right factor acts first: the pitch takes +y to +z, then the yaw takes +z to +x.
  ExpectNear(q * glm::vec3(0, 1, 0), {1, 0, 0});
}

}  // namespace
