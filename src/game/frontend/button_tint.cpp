/*
 * Rewrites only the alpha of the button's images on each run, so their tints survive; without a
 * Button nothing changes.
 */
#include "game/frontend/button_tint.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_components.h"

void ButtonTint::Apply() {
  const auto* button = GetComponent<engine::Button>();
  if (!button) return;
  const float alpha = button->interactable ? 1 : DISABLED_ALPHA;
  for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>()) {
    image->color = image->color.WithAlpha(alpha);
  }
}
