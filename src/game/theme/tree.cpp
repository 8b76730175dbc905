/*
 * Moves a tree's root out of the ground and wakes its leaves, each as a routine that spreads the
 * work over many frames. Growing changes only the root's position, while Alive only picks the
 * order and timing of the leaves and leaves the bloom itself to TreeLeaf. The two share no state,
 * so they may overlap.
 */
#include "game/theme/tree.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

void Tree::Dead() {
  for (const engine::Ref<TreeLeaf>& leaf : leaves) {
    if (TreeLeaf* l = leaf.Get()) l->Dead();
  }
}

void Tree::Growing() { StartRoutine(GrowingSequences()); }

void Tree::Alive(float speed) { StartRoutine(LeavesAlive(speed)); }

// The height written is absolute: the rise ends at y = 0 wherever the tree stood before.
engine::Routine Tree::GrowingSequences() {
  engine::Random& random = engine().random();
  float up = 0;
  const float diff = random.Range(DEPTH_MIN, DEPTH_MAX);
  const float totalTime = random.Range(RISE_TIME_MIN, RISE_TIME_MAX);
  glm::vec3 position = transform().Position();
  position.y -= diff;
  transform().SetPosition(position);
  const float timeStart = engine().clock().time;
  while (up < diff) {
    // With diff = 5 and totalTime = 4, two seconds in gives up = 2.5 and a height of -2.5. The cap
    // makes the last step land on exactly 0 and ends the loop.
    up = std::min((engine().clock().time - timeStart) / totalTime * diff, diff);
    // Read again at each step, so a change to x or z made during the wait is kept.
    position = transform().Position();
    position.y = up - diff;
    transform().SetPosition(position);
    co_await engine::WaitForSeconds{RISE_STEP_DELAY};
  }
}

engine::Routine Tree::LeavesAlive(float speed) {
  engine::Random& random = engine().random();
  const float delay = random.Range(LEAF_DELAY_MIN, LEAF_DELAY_MAX);
  std::vector<std::pair<int, engine::Ref<TreeLeaf>>> order;
  order.reserve(leaves.size());
  // Each leaf gets a random key and the sort shuffles by it: keys 40, 7, 40 give second, first,
  // third, ties keeping the list's order.
  for (const engine::Ref<TreeLeaf>& leaf : leaves) order.emplace_back(random.Range(0, LEAF_KEY_COUNT), leaf);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, leaf] : order) {
    if (TreeLeaf* l = leaf.Get()) l->Alive(speed);
    co_await engine::WaitForSeconds{delay};
  }
}
