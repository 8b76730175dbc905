// The overlap volume of a piece's model: while it overlaps another piece's detector, its
// owner shows the invalid-placement marker.
#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "engine/view/render_components.h"
#include "game/board/path.h"

class CollisionDetector : public engine::Component {
 public:
  std::string_view TypeName() const override { return "CollisionDetector"; }

  engine::Ref<Path> owner;  // may be empty: then every overlap is ignored

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Kept for the model's look; the overlap rule uses neither of these.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Ref<engine::Collider>> collided;
};
