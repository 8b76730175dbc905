/*
 * Copies five layout values between a rect transform and a plain struct, so a placement taken with
 * Of can be put back later with ApplyTo.
 */
#include "game/frontend/rect_placement.h"

#include "engine/ui/rect_transform.h"

RectPlacement RectPlacement::Of(const engine::RectTransform& rect) {
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

RectPlacement RectPlacement::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
  // One point serves as both anchors.
  return {anchor, anchor, pivot, position, size};
}

void RectPlacement::ApplyTo(engine::RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = anchoredPosition;
  rect.sizeDelta = sizeDelta;
}
