// The theme controller's private steps and state, for its own tests.
#pragma once
#include <utility>

#include "game/theme/theme_manager.h"

// Holds no state: each function works directly on the theme it is given. A leap changes which band
// is marked, so the two ToJump pointers must be fetched again after every frame.
struct ThemeTestAccess {
  static void FinishMoving(ThemeManager& t) { t.CharacterFinishMoving(); }
  static void SetCallback(ThemeManager& t, ThemeManager::Callback c) { t.winningCallback = std::move(c); }
  static float FogSpeed(const ThemeManager& t) { return t.fogSpeed; }
  static engine::RectTransform* TopToJump(const ThemeManager& t) { return t.fogTopToJump.Get(); }
  static engine::RectTransform* BottomToJump(const ThemeManager& t) { return t.fogBottomToJump.Get(); }
  static glm::vec3 StartPosition(const ThemeManager& t) { return t.startPosition; }
};
