#include "game/frontend/pointer_press.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/view/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"

bool PointerPress::HitsThisFrame(engine::GameObject& object) {
  engine::Engine& e = object.engine();
  const engine::PointerInput& input = e.input();
  if (!input.PrimaryDownThisFrame()) return false;
  if (input.IsOverUI(engine::PointerInput::PRIMARY_FINGER)) return false;
  const engine::Camera* camera = engine::Camera::Main(object.scene());
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(input.PointerPosition(), e.screen());
  engine::RaycastHit hit;
  return e.physics().Raycast(object.scene(), ray, hit) && hit.object == &object;
}
