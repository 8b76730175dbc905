#include "game/scenes/sideways_panel.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "game/art/ui_sprites.h"

namespace {

// The panel sprite drawn for `size` when the image wears the one drawn for its upright size,
// so its corners keep their shape; else none (the image keeps what it has).
engine::SpritePtr Redrawn(const engine::GameObject& o, glm::vec2 uprightSize, glm::vec2 size) {
  const engine::Image* image = o.GetComponent<engine::Image>();
  return image && image->sprite == art::PanelSprite(uprightSize) ? art::PanelSprite(size) : nullptr;
}

bool IsCloseButton(const engine::RectTransform& rect) {
  return rect.GetComponent<engine::Button>() && rect.anchorMin == glm::vec2(1, 1);
}

}  // namespace

void SidewaysPanel::Place(SidewaysLayout& layout, engine::GameObject& panel) {
  constexpr float control = SidewaysLayout::CONTROL;
  constexpr float inset = SidewaysLayout::MARGIN + control / 2;
  std::vector<engine::RectTransform*> column;
  for (engine::GameObject* child : panel.Children()) {
    engine::RectTransform* rect = child->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    if (IsCloseButton(*rect)) {
      layout.Place(*rect, RectPlacement::At({1, 1}, {-inset, -inset}, {control, control}));
    } else {
      column.push_back(rect);
    }
  }
  // Top down as they stand upright.
  std::stable_sort(column.begin(), column.end(), [](const engine::RectTransform* a, const engine::RectTransform* b) {
    return a->anchoredPosition.y > b->anchoredPosition.y;
  });
  float y = TOP;
  for (engine::RectTransform* rect : column) {
    const engine::Text* text = rect->GetComponent<engine::Text>();
    glm::vec2 size = rect->sizeDelta;
    if (!text) size.y = std::max(size.y, control);  // a button or a field: something to touch
    const float font = text && text->fontSize < BODY_FONT ? BODY_FONT : 0;
    layout.Place(*rect, RectPlacement::At({0.5f, 1}, {0, -y - size.y / 2}, size), font,
                 Redrawn(rect->gameObject(), rect->sizeDelta, size));
    y += size.y + GAP;
  }
  engine::RectTransform* frame = panel.GetComponent<engine::RectTransform>();
  const glm::vec2 size{WIDTH, y - GAP + FOOT};
  layout.Place(*frame, RectPlacement::At({0.5f, 0.5f}, {0, 0}, size), 0, Redrawn(panel, frame->sizeDelta, size));
}
