// Where a UI element sits on its canvas: the five values a layout sets together, so a
// layout can keep an element's upright place and give it another when the screen turns.
//
//   const RectPlacement upright = RectPlacement::Of(rect);
//   RectPlacement::At({1, 0.5f}, {-200, 0}, {180, 180}).ApplyTo(rect);   // sideways
//   upright.ApplyTo(rect);                                               // and back
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

struct RectPlacement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{0};

  static RectPlacement Of(const engine::RectTransform& rect);
  // Anchored to one point of the parent rect, as ScenePart::Rect places elements.
  static RectPlacement At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
  void ApplyTo(engine::RectTransform& rect) const;
};
