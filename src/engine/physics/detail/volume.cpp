/*
 * Builds level boxes and spheres in world space, then answers whether two of them interpenetrate
 * and where a ray first meets one. Both factories store a bounding radius, which Overlaps compares
 * before it picks the exact test for the two shapes. Sphere and ray tests against a box move into
 * the box's own frame, where its faces line up with the axes.
 */
#include "engine/physics/detail/volume.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

namespace engine::detail {
namespace {

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

Volume Volume::Box(glm::vec3 center, glm::vec3 halfSize, const glm::quat& rotation) {
  Volume v;
  v.shape_ = Shape::BOX;
  v.center_ = center;
  v.halfSize_ = glm::abs(halfSize);
  // The yaw is read from where the box's +z ends up; a box pitched straight up or down has
  // no horizontal forward, and its +x gives the yaw instead. A half turn of either reading
  // describes the same box.
  glm::vec2 forward = Flat(rotation * glm::vec3(0, 0, 1));
  if (glm::length(forward) > 1e-6f) {
    v.axisZ_ = glm::normalize(forward);
    // The other axis is a quarter turn away, so the two stay perpendicular: forward (0, 1) gives x
    // (1, 0), an unturned box.
    v.axisX_ = {v.axisZ_.y, -v.axisZ_.x};
  } else {
    v.axisX_ = glm::normalize(Flat(rotation * glm::vec3(1, 0, 0)));
    v.axisZ_ = {-v.axisX_.y, v.axisX_.x};
  }
  v.boundingRadius_ = glm::length(v.halfSize_);
  return v;
}

Volume Volume::Sphere(glm::vec3 center, float radius) {
  Volume v;
  v.shape_ = Shape::SPHERE;
  v.center_ = center;
  v.radius_ = std::abs(radius);
  v.boundingRadius_ = v.radius_;
  return v;
}

glm::vec3 Volume::ToLocal(glm::vec3 world) const { return DirectionToLocal(world - center_); }

glm::vec3 Volume::DirectionToLocal(glm::vec3 world) const {
  glm::vec2 flat = Flat(world);
  return {glm::dot(flat, axisX_), world.y, glm::dot(flat, axisZ_)};
}

bool Volume::Overlaps(const Volume& other) const {
  if (!BoundsMeet(BoundingSphere(), other.BoundingSphere())) return false;
  if (shape_ == Shape::BOX && other.shape_ == Shape::BOX) return BoxOverlapsBox(other);
  if (shape_ == Shape::BOX) return BoxOverlapsSphere(other);
  if (other.shape_ == Shape::BOX) return other.BoxOverlapsSphere(*this);
  return glm::length(other.center_ - center_) < radius_ + other.radius_ - TOUCH_TOLERANCE;
}

bool Volume::BoxOverlapsBox(const Volume& b) const {
  glm::vec3 offset = b.center_ - center_;
  if (std::abs(offset.y) >= halfSize_.y + b.halfSize_.y - TOUCH_TOLERANCE) return false;
  // Separating axes of two boxes turned about y: their own x and z axes in the ground plane.
  glm::vec2 flatOffset = Flat(offset);
  for (glm::vec2 axis : {axisX_, axisZ_, b.axisX_, b.axisZ_}) {
    // A box's reach along an axis is the sum of its projected half sizes: halves of 1 and 1 seen
    // at 45 degrees reach about 1.41.
    float reachA = halfSize_.x * std::abs(glm::dot(axisX_, axis)) + halfSize_.z * std::abs(glm::dot(axisZ_, axis));
    float reachB =
        b.halfSize_.x * std::abs(glm::dot(b.axisX_, axis)) + b.halfSize_.z * std::abs(glm::dot(b.axisZ_, axis));
    if (std::abs(glm::dot(flatOffset, axis)) >= reachA + reachB - TOUCH_TOLERANCE) return false;
  }
  return true;
}

bool Volume::BoxOverlapsSphere(const Volume& sphere) const {
  glm::vec3 local = ToLocal(sphere.center_);
  // Clamping finds the box point nearest the sphere's centre; a centre inside the box is its own
  // nearest point, at distance 0.
  glm::vec3 closest = glm::clamp(local, -halfSize_, halfSize_);
  return glm::length(local - closest) < sphere.radius_ - TOUCH_TOLERANCE;
}

bool Volume::Raycast(const Ray& ray, float& distance) const {
  if (shape_ == Shape::SPHERE) {
    glm::vec3 fromCenter = ray.origin - center_;
    float along = glm::dot(fromCenter, ray.direction);
    float outside = glm::dot(fromCenter, fromCenter) - radius_ * radius_;
    if (outside <= 0) {
      distance = 0;
      return true;
    }
    // From 5 units away, aimed at the centre of a sphere of radius 1: along is -5, outside 24,
    // discriminant 1, distance 4.
    float discriminant = along * along - outside;
    if (along > 0 || discriminant < 0) return false;
    distance = -along - std::sqrt(discriminant);
    return true;
  }
  // Slab test in the box's own frame.
  glm::vec3 origin = ToLocal(ray.origin);
  glm::vec3 direction = DirectionToLocal(ray.direction);
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces stays between them or never does, and dividing by its
    // near-zero direction would be meaningless.
    if (std::abs(direction[i]) < 1e-12f) {
      if (std::abs(origin[i]) > halfSize_[i]) return false;
      continue;
    }
    float near = (-halfSize_[i] - origin[i]) / direction[i];
    float far = (halfSize_[i] - origin[i]) / direction[i];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    // The ray is inside the box only while it is between all three pairs of faces, so an empty
    // shared interval is a miss.
    if (enter > leave) return false;
  }
  // The whole box lies behind the origin. A negative enter alone means the ray starts inside,
  // which becomes distance 0.
  if (leave < 0) return false;
  distance = std::max(enter, 0.0f);
  return true;
}

}  // namespace engine::detail
