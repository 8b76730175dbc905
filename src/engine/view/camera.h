// An orthographic camera looking along its object's +z axis. The main camera (isMain)
// is the one rays and world-to-screen use.
//
//   engine::Camera* cam = engine::Camera::Main(scene);
//   engine::Ray ray = cam->ScreenPointToRay({x, y}, engine.screen());
//   glm::vec3 s = cam->WorldToScreenPoint(worldPos, engine.screen());   // z = depth
#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/core/screen.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

class Camera : public Component {
 public:
  std::string_view TypeName() const override { return "Camera"; }

  float orthographicSize = 5;  // half the view's height in world units
  Color backgroundColor{0.96f, 0.91f, 0.66f, 1};
  float nearClip = 0.3f;
  float farClip = 1000;
  bool isMain = true;

  // The first active main camera in hierarchy order, or nothing.
  static Camera* Main(const Scene& scene);

  Ray ScreenPointToRay(glm::vec2 screenPoint, const Screen& screen) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world, const Screen& screen) const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(const Screen& screen) const;
};

}  // namespace engine
