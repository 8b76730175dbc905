/*
 * Places the chosen object at its recorded rest position every frame, with a random offset added
 * while shake time remains.
 */
#include "game/effects/shaking_camera.h"

#include "engine/engine.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/effects/reduce_motion.h"

void ShakingCamera::Awake() {
  if (camTransform.IsMissing()) camTransform = &gameObject();
}

void ShakingCamera::OnEnable() {
  if (engine::GameObject* shaken = camTransform.Get()) originalPos = shaken->transform().localPosition;
}

void ShakingCamera::Update() {
  engine::GameObject* shaken = camTransform.Get();
  if (!shaken) return;
  // A player who asked for less motion gets no shake at all.
  if (shakeDuration > 0 && ReduceMotion::On(engine())) shakeDuration = 0;
  if (shakeDuration > 0) {
    // The offset is added to the rest position, not the current one, so the jitter cannot drift
    // away.
    shaken->transform().localPosition = originalPos + engine().random().InsideUnitSphere() * shakeAmount;
    // With a decreaseFactor of 2, a shakeDuration of 0.5 runs out after 0.25 s.
    shakeDuration -= engine().clock().deltaTime * decreaseFactor;
  } else {
    shakeDuration = 0;
    shaken->transform().localPosition = originalPos;
  }
}
