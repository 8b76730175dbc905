// A tree that can rise out of the ground and whose leaves burst into bloom one after another.
// Sits on the tree's root object; its leaves (TreeLeaf) are objects below it, hidden at first.
//
//   tree.leaves = {leafA, leafB};   // in the order the tree's builder lists them
//   tree.Dead();                    // every leaf hidden
//   tree.Growing();                 // sinks 4..6 below ground, rises to world y = 0 in 3..8 s
//   tree.Alive(1);                  // leaves in a random order, one every 0.05..0.25 s
//
// Both routines run on the tree and end with it; a leaf that is gone by its turn is skipped.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/animator.h"
#include "engine/scene/component.h"
#include "game/theme/tree_leaf.h"

class Tree : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Tree"; }

  // Set where the tree is built; nothing reads the animator.
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<TreeLeaf>> leaves;

  void Dead();
  void Growing();
  // `speed` scales how fast each leaf blooms: 1 takes half a second per leaf. There is no
  // Alive() without a speed: that name, without arguments, is the engine's liveness token.
  void Alive(float speed);
  using engine::Component::Alive;

 private:
  static constexpr float DEPTH_MIN = 4;
  static constexpr float DEPTH_MAX = 6;
  static constexpr float RISE_TIME_MIN = 3;
  static constexpr float RISE_TIME_MAX = 8;
  static constexpr float RISE_STEP_DELAY = 0.02f;
  static constexpr float LEAF_DELAY_MIN = 0.05f;
  static constexpr float LEAF_DELAY_MAX = 0.25f;
  static constexpr int LEAF_KEY_COUNT = 100;

  engine::Routine GrowingSequences();
  engine::Routine LeavesAlive(float speed);
};
