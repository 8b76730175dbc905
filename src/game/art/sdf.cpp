/*
 * Distance formulas for a point against 2D outlines, each worked out from its arguments alone by
 * finding the nearest feature of the shape.
 */
#include "game/art/sdf.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace art::sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float lengthSq = glm::dot(ab, ab);
  // When a and b coincide, t stays 0 and the result is the distance to that point, without
  // dividing by zero.
  float t = lengthSq > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // The box shrinks by radius here and grows back at the end, which rounds its corners. With half
  // (2, 1), radius 0.5 and p 3 to the right of the centre, q is (1.5, -0.5) and the result is 1.5
  // + 0 - 0.5 = 1.
  glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Polygon(glm::vec2 p, std::span<const glm::vec2> v) {
  if (v.size() < 3) return 1e9f;
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i];
    glm::vec2 w = p - v[i];
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    // Squared distances are compared, so a single root at the end is enough.
    d = std::min(d, glm::dot(b, b));
    // Even-odd crossing test for the sign.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float Arc(glm::vec2 p, glm::vec2 centre, float radius, float fromDegrees, float toDegrees) {
  glm::vec2 q = p - centre;
  float span = toDegrees - fromDegrees;
  float angle = glm::degrees(std::atan2(q.y, q.x)) - fromDegrees;
  // Wraps the angle into 0 to 360 from the arc's start. For an arc from 350 to 370, a point at 5
  // degrees gives -345, then 15, which is within the span of 20.
  angle = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  if (angle <= span) return std::abs(glm::length(q) - radius);
  auto end = [&](float degrees) {
    float r = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(r), std::sin(r));
  };
  return std::min(glm::length(p - end(fromDegrees)), glm::length(p - end(toDegrees)));
}

}  // namespace art::sdf
