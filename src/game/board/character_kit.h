// The character template: a Character with its Animator and CharacterMotion, a model with
// two wings hovering above the object's origin, and the finish ring lying flat, hidden.
//
//   auto& walker = scene.Instantiate(CharacterKit::Character(), &world, startBase.Position(), {});
#pragma once
#include "engine/scene/object_template.h"

struct CharacterKit {
  static constexpr float HOVER = 0.35f;      // the model floats this far above the route
  static constexpr float RING_LIFT = 0.05f;  // the ring lies just above the ground
  static constexpr float RING_SIZE = 1;      // world units across at scale 1

  static engine::Template Character();
};
