#include "game/effects/tutorial_path.h"

#include <cstdint>

#include "engine/scene/game_object.h"

void TutorialPath::Start() {
  material = GetComponent<engine::MeshRenderer>();
  StartRoutine(Blink());
}

// The direction turns at the step that reaches a bound, never after it.
engine::Routine TutorialPath::Blink() {
  std::int32_t direction = 1;
  float alpha = 0;
  for (;;) {
    alpha += static_cast<float>(direction) * ALPHA_STEP;
    if (engine::MeshRenderer* renderer = material.Get()) renderer->color = renderer->color.WithAlpha(alpha);
    if (alpha <= 0 || alpha >= ALPHA_MAX) direction = -direction;
    co_await engine::WaitForSeconds{STEP_DELAY};
  }
}
