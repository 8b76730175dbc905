/*
 * Turns a screen pixel into a world ray, looking the main camera up afresh on each call.
 */
#include "input/finger.h"

#include "engine/view/camera.h"
#include "engine/engine.h"

namespace touch {

engine::Ray Finger::RayThrough(glm::vec2 screenPoint, const engine::Engine& engine) {
  const engine::Camera* camera = engine::Camera::Main(engine.scene());
  return camera ? camera->ScreenPointToRay(screenPoint, engine.screen()) : engine::Ray{};
}

}  // namespace touch
