#include "game/effects/fader.h"

#include <utility>

#include "engine/game_object.h"

void Fader::Awake() { image = GetComponent<engine::Image>(); }

engine::RoutineHandle Fader::StartFadeIn(float newSpeed) { return StartFadeIn(nullptr, newSpeed); }

engine::RoutineHandle Fader::StartFadeIn(Action action, float newSpeed) {
  speed = newSpeed;
  pendingAction = std::move(action);
  fadeIn = true;
  fadeOut = false;
  return StartRoutine(FadeIn());
}

engine::RoutineHandle Fader::StartFadeOut(float newSpeed) { return StartFadeOut(nullptr, newSpeed); }

engine::RoutineHandle Fader::StartFadeOut(Action action, float newSpeed) {
  speed = newSpeed;
  pendingAction = std::move(action);
  fadeIn = false;
  fadeOut = true;
  return StartRoutine(FadeOut());
}

void Fader::SetOpaque() { SetAlpha(1); }

void Fader::SetTransparent() { SetAlpha(0); }

engine::Routine Fader::FadeIn() {
  while (fadeIn) {
    float alpha = image->color.a + speed * STEP_FACTOR;
    if (alpha >= 1) {
      alpha = 1;
      fadeIn = false;
    }
    SetAlpha(alpha);
    co_await engine::WaitForSeconds{STEP_SECONDS};
  }
  CallPendingAction();
}

engine::Routine Fader::FadeOut() {
  while (fadeOut) {
    float alpha = image->color.a - speed * STEP_FACTOR;
    if (alpha <= 0) {
      alpha = 0;
      fadeOut = false;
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
