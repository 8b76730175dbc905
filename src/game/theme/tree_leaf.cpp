/*
 * Hides a leaf by deactivating its object, and blooms it by reactivating it and growing its scale
 * from 0 to 1 in a routine.
 */
#include "game/theme/tree_leaf.h"

#include <algorithm>

#include "engine/scene/game_object.h"

void TreeLeaf::Dead() { gameObject().SetActive(false); }

void TreeLeaf::Alive(float speed) {
  gameObject().SetActive(true);
  StartRoutine(BloomingAnimation(speed));
}

engine::Routine TreeLeaf::BloomingAnimation(float speed) {
  transform().localScale = glm::vec3(0);
  float scale = 0;
  const float bloomingDelay = BLOOM_DELAY;
  const float bloomingSpeed = speed * BLOOM_STEP;
  do {
    // The cap ends the bloom at exactly full size even when the steps overshoot. Speed must be
    // above 0, or the loop never ends.
    scale = std::min(1.0f, scale + bloomingSpeed);
    transform().localScale = glm::vec3(scale);
    co_await engine::WaitForSeconds{bloomingDelay};
  } while (scale < 1);
}
