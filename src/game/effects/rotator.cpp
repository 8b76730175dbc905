/*
 * Spins the object and bobs it between two heights fixed in Start, where the spin and bob speeds
 * are also drawn at random.
 */
#include "game/effects/rotator.h"

#include "engine/engine.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

void Rotator::Start() {
  const float y = transform().Position().y;
  // An object starting at height 2 bobs between 1.75 and 2.25.
  floatMaxY = y + FLOATING_RANGE * 0.5f;
  floatMinY = y - FLOATING_RANGE * 0.5f;
  engine::Random& random = engine().random();
  floatSpeedFactor = static_cast<float>(random.Range(50, 100)) * 0.01f;
  spinningSpeed = random.Range(SPINNING_MIN_SPEED, SPINNING_MAX_SPEED);
}

void Rotator::Update() {
  const float dt = engine().clock().deltaTime;
  transform().Rotate({0, 0, spinningSpeed * dt});
  glm::vec3 position = transform().Position();
  const float y = position.y + floatSpeedFactor * static_cast<float>(floatDirection) * FLOATING_SPEED * dt;
  // A step that would leave the band is dropped and only turns the direction; the spin for this
  // frame is already applied.
  if (y > floatMaxY || y < floatMinY) {
    floatDirection = -floatDirection;
    return;
  }
  position.y = y;
  transform().SetPosition(position);
}
