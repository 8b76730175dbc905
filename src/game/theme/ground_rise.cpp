#include "game/theme/ground_rise.h"

#include <algorithm>

#include "engine/scene/game_object.h"

void GroundRise::Hold() {
  const engine::GameObject* root = gameObject().Parent();
  if (!root) return;
  const float rootY = root->transform().Position().y;
  deepest = std::min(deepest, rootY);
  const float grown = deepest < 0 ? std::clamp(1 - rootY / deepest, 0.0f, 1.0f) : 1.0f;
  // The root may be scaled in height: the lift is in its local units.
  const float rootScaleY = root->transform().LossyScale().y;
  const float lift = rootY < 0 && rootScaleY > 0 ? -rootY / rootScaleY : 0;
  transform().localPosition.y = restHeight + lift;
  transform().localScale = glm::vec3(restScale * grown);
}
