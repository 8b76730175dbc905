#include "game/frontend/sideways_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "game/frontend/sideways_layout.h"

void SidewaysView::Apply() {
  CameraWidthFit* f = fit.Get();
  if (!f) return;
  engine::Transform& camera = f->gameObject().transform();
  if (!held) {
    held = true;
    uprightSize = f->baseSize;
    uprightHalfWidth = f->halfWidth;
    uprightPosition = camera.Position();
    for (const engine::Ref<engine::GameObject>& o : enlarged) {
      if (const engine::GameObject* g = o.Get()) kept.push_back({o, g->transform().localScale});
    }
  }
  const engine::Screen& screen = engine().screen();
  const bool sideways = screen.Sideways();
  if (sideways) {
    // The room's share of the view's width, in view heights: the picture's width fits in it on
    // screens not much wider than 4:3 too, where the height alone would cut its sides.
    const float room = std::max(screen.Aspect() - leftRoom / SidewaysLayout::CANVAS_HEIGHT, 0.1f);
    const float size = std::max(halfSize.y, halfSize.x / room);
    f->baseSize = size;
    f->halfWidth = 0;
    const glm::vec3 across{-leftRoom / SidewaysLayout::CANVAS_HEIGHT * size, 0, 0};
    camera.SetPosition(uprightPosition + camera.Rotation() * (centre + across));
  } else {
    f->baseSize = uprightSize;
    f->halfWidth = uprightHalfWidth;
    camera.SetPosition(uprightPosition);
  }
  f->Fit();
  for (const Kept& k : kept) {
    if (engine::GameObject* g = k.object.Get()) g->transform().localScale = sideways ? k.scale * sidewaysScale : k.scale;
  }
}
