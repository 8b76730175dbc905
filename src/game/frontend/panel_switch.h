// Shows and hides the optional scene objects the front end's controllers switch: panels,
// menus and buttons. A missing object is left alone.
//
//   PanelSwitch::Set(ratePanel, true);
//   if (PanelSwitch::IsShown(menu)) ...
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/set_active.h"

struct PanelSwitch {
  static void Set(const engine::Ref<engine::GameObject>& object, bool shown) { engine::SetActive(object, shown); }
  // Shown by its own flag, whatever its parents say.
  static bool IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->ActiveSelf();
  }
};
