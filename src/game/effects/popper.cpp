/*
 * Plays the pop as a routine in two phases, growth and settling, each computed from the clock time
 * since the phase began.
 */
#include "game/effects/popper.h"

#include <algorithm>

#include "engine/engine.h"

void Popper::Pop() { StartRoutine(PopSequence()); }

engine::Routine Popper::PopSequence() {
  float gap = scaleOver - scaleStart;
  float t0 = engine().clock().time;
  float current = scaleStart;
  SetTargetScale(current);
  while (current < scaleOver) {
    // With the default values, 0.1 s into the growth gives 0 + 0.1 / 0.2 * 1.2 = 0.6.
    current = std::min(scaleStart + (engine().clock().time - t0) / timeFromStartToOver * gap, scaleOver);
    SetTargetScale(current);
    co_await engine::WaitForSeconds{ANIM_DELAY};
  }

  // With a finish below the peak the gap is negative, so the same formula now shrinks the target.
  gap = scaleFinish - scaleOver;
  t0 = engine().clock().time;
  current = scaleOver;
  SetTargetScale(current);
  while (current > scaleFinish) {
    current = std::max(scaleOver + (engine().clock().time - t0) / timeFromOverToFinish * gap, scaleFinish);
    SetTargetScale(current);
    co_await engine::WaitForSeconds{ANIM_DELAY};
  }
}

void Popper::SetTargetScale(float scale) {
  if (engine::GameObject* t = target.Get()) t->transform().localScale = glm::vec3(scale);
}
