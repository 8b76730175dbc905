// The placement of a UI element inside its parent's rect, in canvas units.
//
//   auto& rt = badge.AddComponent<engine::RectTransform>();
//   rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};   // top-right corner of the parent
//   rt.anchoredPosition = {-40, -40};
//   rt.sizeDelta = {200, 200};
//   badge.transform().localScale = {1.2f, 1.2f, 1};    // grows about the pivot, children too
//   engine::Rect onScreen = rt.ScreenRect();            // pixels, origin bottom-left
//
// The parent rect is that of the nearest ancestor with a RectTransform, or the canvas rect
// when a Canvas comes first. The anchors pick a region of the parent rect (equal anchors: a
// point); sizeDelta is added to that region's size; the pivot, a fraction of the element's
// own size, sits at the anchor region's pivot point moved by anchoredPosition. The object's
// local scale then scales the element about its pivot, and applies to its children. The
// transform's local position and rotation play no part in UI layout.
// Outside any canvas the screen itself, in pixels, serves as the parent rect.
#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  std::string_view TypeName() const override { return "RectTransform"; }

  glm::vec2 anchorMin{0.5f};        // fractions of the parent rect
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};            // fraction of the element's own size
  glm::vec2 anchoredPosition{0};    // pivot offset from the anchors' pivot point, canvas units
  glm::vec2 sizeDelta{100, 100};    // size beyond the anchor region's size, canvas units

  // The canvas this element belongs to, or nothing.
  Canvas* GetCanvas() const;
  // The element's rect in canvas units, after its own and its ancestors' scales.
  Rect CanvasRect() const;
  // The same rect in screen pixels.
  Rect ScreenRect() const;

 private:
  // Maps a rect's local layout space into canvas units: canvas = offset + scale * local.
  struct Layout {
    Rect rect;
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    const Canvas* canvas = nullptr;
  };
  Layout RootLayout(const Canvas& canvas) const;
  Layout ComputeLayout() const;
  Layout ParentLayout() const;
};

}  // namespace engine
