// Orientation helpers in the game's conventions: y up, +z forward, a positive yaw turns
// +z towards +x (clockwise seen from above). Euler angles are degrees, applied in the
// order z, then x, then y (roll, pitch, yaw), and read back in [0, 360).
//
//   glm::quat q = engine::FromEuler({0, 90, 0});   // quarter turn clockwise
//   glm::vec3 e = engine::ToEuler(q);              // (0, 90, 0)
//   engine::LookRotation(dir)                      // +z along dir, y up
//   engine::RotateTowards(from, to, 30)            // at most 30 degrees closer
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

glm::quat FromEuler(glm::vec3 degrees);
glm::vec3 ToEuler(const glm::quat& q);
glm::quat Yaw(float degrees);

// Orientation whose +z axis points along `forward` with y up. A zero or vertical
// direction has no defined yaw: the identity is returned for zero, a pure pitch for vertical.
glm::quat LookRotation(glm::vec3 forward);

// Turns `from` towards `to` by at most `maxDegrees`, reaching `to` exactly when closer.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// Angle in degrees between two orientations (0..180).
float AngleBetween(const glm::quat& a, const glm::quat& b);

}  // namespace engine
