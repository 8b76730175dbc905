/*
 * Resolves the primary press of this frame to at most one world object; the test for a single
 * object compares against that answer, so both entry points follow the same rules.
 */
#include "game/frontend/pointer_press.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/view/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"

bool PointerPress::HitsThisFrame(engine::GameObject& object) {
  // No press, a press taken by the interface and a miss all give null, which never equals an
  // object's address.
  return ObjectHitThisFrame(object.scene()) == &object;
}

engine::GameObject* PointerPress::ObjectHitThisFrame(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  const engine::PointerInput& input = e.input();
  if (!input.PrimaryDownThisFrame()) return nullptr;
  if (input.IsOverUI(engine::PointerInput::PRIMARY_FINGER)) return nullptr;
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(input.PointerPosition(), e.screen());
  engine::RaycastHit hit;
  return e.physics().Raycast(scene, ray, hit) ? hit.object : nullptr;
}
