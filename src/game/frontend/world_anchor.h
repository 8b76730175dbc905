// Keeps a UI element over a point of the world as the main camera sees it: the level number
// over its block, a region's name over its stone.
//
//   auto& rect = ScenePart::Rect(caption, {0, 0}, {0, 0}, {200, 120});   // anchored bottom-left
//   auto& anchor = caption.AddComponent<WorldAnchor>();
//   anchor.target = &block;  anchor.offset = {0, 1.4f, 0};                 // in the target's space
//
// The element's anchors must sit at the canvas's bottom-left corner; its anchored position is
// rewritten every frame after the world has moved (LateUpdate), and when it starts.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class WorldAnchor : public engine::Component {
 public:
  std::string_view TypeName() const override { return "WorldAnchor"; }

  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{0};

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};
