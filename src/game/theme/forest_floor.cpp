/*
 * Swaps the ground's mesh for the green one, once, when the large tree is first found active.
 */
#include "game/theme/forest_floor.h"

#include "engine/view/render_components.h"

void ForestFloor::LateUpdate() {
  if (woken || !largeTree || !largeTree->ActiveInHierarchy()) return;
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->mesh = green;
  woken = true;
}
