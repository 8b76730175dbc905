#include "game/effects/tutorial_path.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/game_object.h"
#include "game/effects/reduce_motion.h"

void TutorialPath::Start() {
  material = GetComponent<engine::MeshRenderer>();
  StartRoutine(Blink());
}

// The direction turns at the step that reaches a bound, never after it.
// With reduced motion the pulse keeps to its upper half: the highlight never vanishes.
engine::Routine TutorialPath::Blink() {
  std::int32_t direction = 1;
  // On the steps' own grid, so the pulse still tops out at ALPHA_MAX.
  const float low = ReduceMotion::On(engine()) ? ALPHA_STEP * std::round(ALPHA_MAX / 2 / ALPHA_STEP) : 0;
  float alpha = low;
  for (;;) {
    alpha += static_cast<float>(direction) * ALPHA_STEP;
    if (engine::MeshRenderer* renderer = material.Get()) renderer->color = renderer->color.WithAlpha(alpha);
    // Half a step of slack: summed steps drift from the bounds by a rounding or two.
    if (alpha <= low + ALPHA_STEP / 2 || alpha >= ALPHA_MAX - ALPHA_STEP / 2) direction = -direction;
    co_await engine::WaitForSeconds{STEP_DELAY};
  }
}
