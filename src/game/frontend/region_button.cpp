#include "game/frontend/region_button.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "game/frontend/constant.h"
#include "game/frontend/pointer_press.h"

void RegionButton::Start() {
  if (firstLevel > 0) {
    const int progress = std::max(1, engine().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1));
    locked = progress < firstLevel;
  }
  if (engine::Text* caption = textName.Get()) {
    caption->text = name;
    caption->gameObject().SetActive(!locked);
  }
  if (engine::Image* lock = imageLock.Get()) lock->gameObject().SetActive(locked);
  if (locked) ShowLockedLook();
}

void RegionButton::ShowLockedLook() {
  for (const engine::Ref<engine::MeshRenderer>& grass : sideGrasses) {
    if (engine::MeshRenderer* g = grass.Get()) g->color = g->color.WithAlpha(LOCKED_GRASS_ALPHA);
  }
  if (engine::MeshRenderer* top = topGrass.Get()) top->color = lockedTop;
  if (engine::SpriteRenderer* s = symbol.Get()) s->color = s->color.WithAlpha(LOCKED_SYMBOL_ALPHA);
}

void RegionButton::Update() {
  if (locked || !PointerPress::HitsThisFrame(gameObject())) return;
  engine().LoadScene(TARGET_SCENE);
}
