/*
 * Polls the back input each frame and forwards it by name.
 */
#include "game/frontend/back_button.h"

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_system.h"

void BackButton::Update() {
  if (engine().input().BackThisFrame()) engine().ui().Click(buttonName);
}
