#include "engine/core/orientation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const glm::vec3 UP{0, 1, 0};
const glm::vec3 RIGHT{1, 0, 0};
const glm::vec3 FORWARD{0, 0, 1};

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360; -0 reads as 0.
  return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat FromEuler(glm::vec3 degrees) {
  return glm::angleAxis(glm::radians(degrees.y), UP) * glm::angleAxis(glm::radians(degrees.x), RIGHT) *
         glm::angleAxis(glm::radians(degrees.z), FORWARD);
}

glm::vec3 ToEuler(const glm::quat& q) {
  // Rotation matrix of q = Ry * Rx * Rz; read pitch from m[2][1] (row 1, column 2 of the
  // column-major glm matrix), then yaw and roll from the entries beside it.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), UP); }

glm::quat LookRotation(glm::vec3 forward) {
  float length = glm::length(forward);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / length;
  float yaw = std::atan2(f.x, f.z);
  float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f));
  return glm::angleAxis(yaw, UP) * glm::angleAxis(pitch, RIGHT);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float angle = AngleBetween(from, to);
  if (angle < 1e-4f || maxDegrees >= angle) return to;
  if (maxDegrees <= 0) return from;
  return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
