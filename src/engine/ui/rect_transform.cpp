/*
 * Works out where a UI element lies by recursing up the object tree on each query; nothing is
 * cached, so a changed anchor or scale shows in the next call. ComputeLayout starts from
 * ParentLayout, which ends at a canvas or the screen, or asks the nearest RectTransform above.
 * Rects stay unscaled on the way down while offset and scale gather the scaling, which CanvasRect
 * applies at the end.
 */
#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

const Screen& ScreenOf(const Component& c) { return c.gameObject().scene().services().screen; }

glm::vec2 ScreenSize(const Screen& screen) {
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

Canvas* RectTransform::GetCanvas() const {
  for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

RectTransform::Layout RectTransform::RootLayout(const Canvas& canvas) const {
  return {canvas.CanvasRect(ScreenOf(*this)), {0, 0}, {1, 1}, &canvas};
}

RectTransform::Layout RectTransform::ParentLayout() const {
  // Objects with neither component are passed over, so their scale has no effect on the layout.
  for (const GameObject* o = gameObject().Parent(); o; o = o->Parent()) {
    if (const Canvas* c = o->GetComponent<Canvas>()) return RootLayout(*c);
    if (const RectTransform* r = o->GetComponent<RectTransform>()) return r->ComputeLayout();
  }
  return {{{0, 0}, ScreenSize(ScreenOf(*this))}, {0, 0}, {1, 1}, nullptr};
}

RectTransform::Layout RectTransform::ComputeLayout() const {
  // A RectTransform on the canvas object itself is the canvas rect.
  if (const Canvas* own = GetComponent<Canvas>()) return RootLayout(*own);
  Layout parent = ParentLayout();
  glm::vec2 parentSize = parent.rect.Size();
  // On one axis, with a parent from 0 to 1000, anchors and pivot 1, anchoredPosition -40 and
  // sizeDelta 200: the region is the point 1000, the pivot point 960, and the rect runs from 760
  // to 960.
  glm::vec2 regionMin = parent.rect.min + anchorMin * parentSize;
  glm::vec2 regionMax = parent.rect.min + anchorMax * parentSize;
  glm::vec2 size = regionMax - regionMin + sizeDelta;
  glm::vec2 pivotPoint = regionMin + (regionMax - regionMin) * pivot + anchoredPosition;
  glm::vec2 min = pivotPoint - size * pivot;

  glm::vec2 ownScale(transform().localScale);
  Layout layout;
  layout.rect = {min, min + size};
  // Keeps the pivot point where it was while the rest scales around it. With pivot point 960 and
  // scale 1.2 under an unscaled parent the offset is -192, so 760 maps to 720 and 960 stays at
  // 960.
  layout.offset = parent.offset + parent.scale * (pivotPoint - ownScale * pivotPoint);
  layout.scale = parent.scale * ownScale;
  layout.canvas = parent.canvas;
  return layout;
}

Rect RectTransform::CanvasRect() const {
  Layout layout = ComputeLayout();
  glm::vec2 a = layout.offset + layout.scale * layout.rect.min;
  glm::vec2 b = layout.offset + layout.scale * layout.rect.max;
  // A negative scale mirrors the element; the rect still runs min to max.
  return {glm::min(a, b), glm::max(a, b)};
}

Rect RectTransform::ScreenRect() const {
  Rect r = CanvasRect();
  const Canvas* canvas = GetCanvas();
  // Without a canvas the layout started from the screen rect, so the values are pixels already.
  if (!canvas) return r;
  float scale = canvas->ScaleFactor(ScreenOf(*this));
  return {r.min * scale, r.max * scale};
}

}  // namespace engine
