#include "game/frontend/region_button.h"

#include "engine/engine.h"
#include "game/frontend/pointer_press.h"

void RegionButton::Start() {
  if (engine::Text* caption = textName.Get()) {
    caption->text = name;
    caption->gameObject().SetActive(!locked);
  }
  if (engine::Image* lock = imageLock.Get()) lock->gameObject().SetActive(locked);
}

void RegionButton::Update() {
  if (locked || !PointerPress::HitsThisFrame(gameObject())) return;
  engine().LoadScene(TARGET_SCENE);
}
