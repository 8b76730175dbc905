#include "game/frontend/sideways_view.h"

#include "engine/engine.h"
#include "engine/scene/transform.h"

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
  const bool sideways = engine().screen().Sideways();
  // No width to keep sideways: every phone on its side is wider than the picture.
  f->baseSize = sideways ? sidewaysSize : uprightSize;
  f->halfWidth = sideways ? 0 : uprightHalfWidth;
  f->Fit();
  camera.SetPosition(sideways ? uprightPosition + camera.Rotation() * sidewaysShift : uprightPosition);
  for (const Kept& k : kept) {
    if (engine::GameObject* g = k.object.Get()) g->transform().localScale = sideways ? k.scale * sidewaysScale : k.scale;
  }
}
