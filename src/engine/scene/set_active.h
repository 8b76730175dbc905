// Shows or hides a scene object held through an optional reference. A missing object (never
// set, or destroyed since) is left alone, so "switch it if it is there" is one call.
//
//   engine::SetActive(panel, true);
//   engine::SetActive(tutorialPath, false);    // nothing when the scene has none
#pragma once
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace engine
