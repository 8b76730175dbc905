// Marks an object as one rigid whole for physics: colliders on it and on its descendants
// resolve to it (up to a nearer Body below), ray hits report it, and colliders that resolve
// to the same Body never overlap one another — a piece's own parts never trigger each other.
//
//   piece.AddComponent<engine::Body>();
//   model.AddComponent<engine::BoxCollider>();   // model is a child of piece
//   model.GetComponent<engine::BoxCollider>()->AttachedBody();   // == &piece
#pragma once
#include "engine/scene/component.h"

namespace engine {

class Body : public Component {
 public:
  std::string_view TypeName() const override { return "Body"; }
};

}  // namespace engine
