// Rays and planes for picking and dragging.
//
//   engine::Plane ground({0, 1, 0}, 0);               // y = 0
//   float enter;
//   if (ground.Raycast(ray, enter)) point = ray.GetPoint(enter);
#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Plane() = default;
  // The plane of points p with dot(normal, p) + distance = 0.
  Plane(glm::vec3 inNormal, float inDistance) : normal(glm::normalize(inNormal)), distance(inDistance) {}
  Plane(glm::vec3 inNormal, glm::vec3 point) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}

  // True when the ray meets the plane ahead of its origin; `enter` is the distance along it.
  // A ray parallel to the plane never meets it (enter = 0).
  bool Raycast(const Ray& ray, float& enter) const {
    float denominator = glm::dot(ray.direction, normal);
    float numerator = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(denominator) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = numerator / denominator;
    return enter > 0;
  }

  glm::vec3 normal{0, 1, 0};
  float distance = 0;
};

}  // namespace engine
