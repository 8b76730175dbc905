/*
 * Changes an image's alpha in timed steps from a routine. A start call stores the speed, action
 * and direction flags first, because the routine it then launches reads them from the same fields.
 * When the stepping ends, the pending action is run.
 */
#include "game/effects/fader.h"

#include <cmath>
#include <utility>

#include "engine/scene/game_object.h"

void Fader::Awake() { image = GetComponent<engine::Image>(); }

engine::RoutineHandle Fader::StartFadeIn(float newSpeed) { return StartFadeIn(nullptr, newSpeed); }

engine::RoutineHandle Fader::StartFadeIn(Action action, float newSpeed) {
  return StartFade(std::move(action), newSpeed, true);
}

engine::RoutineHandle Fader::StartFadeOut(float newSpeed) { return StartFadeOut(nullptr, newSpeed); }

engine::RoutineHandle Fader::StartFadeOut(Action action, float newSpeed) {
  return StartFade(std::move(action), newSpeed, false);
}

engine::RoutineHandle Fader::StartFade(Action action, float newSpeed, bool towardsOpaque) {
  speed = newSpeed;
  pendingAction = std::move(action);
  fadeIn = towardsOpaque;
  fadeOut = !towardsOpaque;
  return StartRoutine(towardsOpaque ? FadeIn() : FadeOut());
}

// At speed 0.5 a step is 0.025, so 40 steps of 0.02 s give 0.8 s. The small subtraction keeps a
// rounding error from adding a 41st step.
float Fader::Seconds(float speed) {
  // One wait per step; the last step's wait ends where the next run notices the limit.
  return std::ceil(1 / (speed * STEP_FACTOR) - 1e-4f) * STEP_SECONDS;
}

void Fader::SetOpaque() { SetAlpha(1); }

void Fader::SetTransparent() { SetAlpha(0); }

engine::Routine Fader::FadeIn() { return Fade(fadeIn, 1); }

engine::Routine Fader::FadeOut() { return Fade(fadeOut, 0); }

// `running` refers to a member flag, so a start call can change it while this routine is waiting.
engine::Routine Fader::Fade(bool& running, float limit) {
  const float step = limit > 0 ? STEP_FACTOR : -STEP_FACTOR;
  while (running) {
    float alpha = image->color.a + speed * step;
    // The comparison follows the step's sign, and an overshoot is cut to the limit, so a finished
    // fade rests at exactly 1 or 0.
    if (step > 0 ? alpha >= limit : alpha <= limit) {
      alpha = limit;
      running = false;
    }
    SetAlpha(alpha);
    co_await engine::WaitForSeconds{STEP_SECONDS};
  }
  CallPendingAction();
}

void Fader::SetAlpha(float alpha) { image->color = image->color.WithAlpha(alpha); }

void Fader::CallPendingAction() {
  // A copy: the action may start another fade, which replaces pendingAction while it runs.
  Action action = pendingAction;
  if (action) action();
}
