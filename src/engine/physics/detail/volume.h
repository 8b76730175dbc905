// A collider's shape placed in the world: a box turned about the vertical axis only, or a
// sphere. Physics builds one per collider per query and compares them pairwise.
//
//   auto box = engine::detail::Volume::Box(center, halfSize, worldRotation);  // yaw kept
//   auto ball = engine::detail::Volume::Sphere(center, 0.5f);
//   bool hit = box.Overlaps(ball);
//   float distance;
//   if (ball.Raycast(ray, distance)) ...
//
// Invariants:
// - Overlap is strict: two volumes overlap only when they interpenetrate by more than
//   TOUCH_TOLERANCE, so faces that merely touch (also after the float rounding of a quarter
//   turn) never count. Pieces placed side by side on the grid rely on this.
// - A ray that starts inside a volume hits it at distance 0.
#pragma once
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/geometry.h"

namespace engine::detail {

class Volume {
 public:
  static constexpr float TOUCH_TOLERANCE = 1e-4f;

  enum class Shape { BOX, SPHERE };

  // Only the yaw of `rotation` turns the box; pitch and roll are dropped.
  static Volume Box(glm::vec3 center, glm::vec3 halfSize, const glm::quat& rotation);
  static Volume Sphere(glm::vec3 center, float radius);

  bool Overlaps(const Volume& other) const;
  // The cheap first test of Overlaps, on bounding spheres (centre, radius): false means
  // the two volumes cannot overlap.
  static bool BoundsMeet(const glm::vec4& a, const glm::vec4& b) {
    glm::vec3 offset = glm::vec3(b) - glm::vec3(a);
    float reach = a.w + b.w;
    return glm::dot(offset, offset) < reach * reach;
  }
  glm::vec4 BoundingSphere() const { return {center_, boundingRadius_}; }
  // Distance along `ray` (whose direction must be unit length) to the first point inside.
  bool Raycast(const Ray& ray, float& distance) const;

  Shape shape() const { return shape_; }
  glm::vec3 center() const { return center_; }
  glm::vec3 halfSize() const { return halfSize_; }
  float radius() const { return radius_; }
  // The box's own x and z axes in the world x–z plane, unit length.
  glm::vec2 axisX() const { return axisX_; }
  glm::vec2 axisZ() const { return axisZ_; }

 private:
  bool BoxOverlapsBox(const Volume& b) const;
  bool BoxOverlapsSphere(const Volume& sphere) const;
  // A world point in the box's own frame (x along axisX, y up, z along axisZ).
  glm::vec3 ToLocal(glm::vec3 world) const;
  glm::vec3 DirectionToLocal(glm::vec3 world) const;

  Shape shape_ = Shape::SPHERE;
  glm::vec3 center_{0};
  glm::vec3 halfSize_{0};
  float radius_ = 0;
  glm::vec2 axisX_{1, 0};
  glm::vec2 axisZ_{0, 1};
  float boundingRadius_ = 0;
};

}  // namespace engine::detail
