// The forest's ground turns from dry to green once the large tree stands: the celebration
// switches the tree on under its white flash, so the change is never seen happening, and the
// floor the white clears from is the woken forest's.
//
//   auto& floor = o.AddComponent<ForestFloor>();   // o also carries the dry ground's MeshRenderer
//   floor.largeTree = &largeTree;
//   floor.green = art::ForestFloorMesh(true);
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/view/mesh.h"

class ForestFloor : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ForestFloor"; }

  engine::Ref<engine::GameObject> largeTree;
  engine::MeshPtr green;

  void LateUpdate() override;

  bool IsGreen() const { return woken; }

 private:
  bool woken = false;
};
