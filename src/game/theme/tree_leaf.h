// One leaf (or leaf cluster) of a Tree. Hidden means inactive; living means active at scale 1.
//
//   leaf.Dead();        // hidden at once; a bloom under way ends with it
//   leaf.Alive(1);      // shown at scale 0, then grows to 1 in 25 steps of 0.02 s
//
// Alive on a living leaf snaps it back to 0 and blooms it again. Speed must be positive.
#pragma once
#include "engine/core/routine.h"
#include "engine/scene/component.h"

class TreeLeaf : public engine::Component {
 public:
  std::string_view TypeName() const override { return "TreeLeaf"; }

  void Dead();
  void Alive(float speed);
  using engine::Component::Alive;  // the liveness token that references rely on

 private:
  static constexpr float BLOOM_STEP = 0.04f;
  static constexpr float BLOOM_DELAY = 0.02f;

  engine::Routine BloomingAnimation(float speed);
};
