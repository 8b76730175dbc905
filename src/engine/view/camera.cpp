/*
 * Converts between screen pixels and world space for an orthographic view and builds the matching
 * matrices. The ray, the screen point and the projection each derive the same half extents from
 * orthographicSize and the aspect ratio, so a change to the view volume must be made in all three,
 * or picking stops agreeing with drawing.
 */
#include "engine/view/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
  for (Camera* c : scene.FindAll<Camera>()) {
    if (c->isMain && c->IsEnabled()) return c;
  }
  return nullptr;
}

Ray Camera::ScreenPointToRay(glm::vec2 p, const Screen& screen) const {
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * screen.Aspect();
  // Maps 0..width to -1..1: at width 1080, x = 810 gives 0.5. The screen size must not be zero.
  float nx = p.x / static_cast<float>(screen.width) * 2 - 1;
  float ny = p.y / static_cast<float>(screen.height) * 2 - 1;
  const Transform& t = transform();
  // Orthographic rays are parallel, so the screen point shifts only the origin, which lies on the
  // near plane.
  glm::vec3 origin = t.Position() + t.Right() * (nx * halfWidth) + t.Up() * (ny * halfHeight) + t.Forward() * nearClip;
  return {origin, glm::normalize(t.Forward())};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, const Screen& screen) const {
  const Transform& t = transform();
  // Uses position and rotation only, as ViewMatrix does, so the object's scale does not change the
  // view. The resulting z is measured from the camera, not from the near plane.
  glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * screen.Aspect();
  return {(local.x / halfWidth + 1) * 0.5f * static_cast<float>(screen.width),
          (local.y / halfHeight + 1) * 0.5f * static_cast<float>(screen.height), local.z};
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // Camera space: x right, y up, looking down +z; the renderer flips z for GL's clip space.
  glm::mat4 world = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(const Screen& screen) const {
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * screen.Aspect();
  // Left-handed ortho: +z (forward) maps to increasing depth.
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

}  // namespace engine
