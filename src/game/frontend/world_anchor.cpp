/*
 * Projects a point given in the target's space through the main camera and places the element
 * there; if the target, canvas or camera is missing, the element keeps its last position.
 */
#include "game/frontend/world_anchor.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

void WorldAnchor::Follow() {
  engine::GameObject* followed = target.Get();
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  const engine::Camera* camera = engine::Camera::Main(gameObject().scene());
  if (!followed || !canvas || !camera) return;
  const glm::vec3 world = followed->transform().TransformPoint(offset);
  const glm::vec3 screen = camera->WorldToScreenPoint(world, engine().screen());
  // Dividing by the canvas scale turns pixels into canvas units: at scale 2, pixel 300 becomes
  // 150.
  rect->anchoredPosition = glm::vec2(screen) / canvas->ScaleFactor(engine().screen());
}
