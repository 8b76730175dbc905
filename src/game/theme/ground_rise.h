// Keeps a tree's visible model on the ground while its root is sunk below it, and grows the
// model from nothing to full size as the root rises back to ground level (y = 0). Trees whose
// root never sinks show their model unchanged.
//
//   model.AddComponent<GroundRise>();   // on the model, a direct child of the Tree's root
//
// The root itself moves exactly as Tree::Growing says; only the model is held up.
#pragma once
#include "engine/scene/component.h"

class GroundRise : public engine::Component {
 public:
  std::string_view TypeName() const override { return "GroundRise"; }
  // The model's own resting height below its root (board decorations stand on the board's
  // ground, below the tiles' tops).
  float restHeight = 0;
  // The model's own uniform scale once grown.
  float restScale = 1;

  void Awake() override { Hold(); }
  void LateUpdate() override { Hold(); }

 private:
  void Hold();

  float deepest = 0;  // the lowest root height seen, 0 if it never sank
};
