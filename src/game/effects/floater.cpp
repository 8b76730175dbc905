/*
 * Moves the object up or down a little each frame, scaled by frame time, inside a band around the
 * height read in Start.
 */
#include "game/effects/floater.h"

#include "engine/engine.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

void Floater::Start() {
  initalPosition = transform().Position();
  engine::Random& random = engine().random();
  floatSpeedFactor = static_cast<float>(random.Range(50, 100)) * 0.01f;
  floatDistanceFactor = static_cast<float>(random.Range(50, 100)) * 0.01f;
  floating = true;
  // Draws of 51 to 99 flip the first direction, so about half the objects set off downwards.
  if (random.Range(0, 100) > 50) floatDirection = -floatDirection;
}

// A step that would leave the band only turns the direction: the object never leaves it.
void Floater::Update() {
  if (!floating) return;
  glm::vec3 position = transform().Position();
  const float y = position.y + floatSpeedFactor * static_cast<float>(floatDirection) * FLOATING_SPEED *
                                   engine().clock().deltaTime;
  // With a factor of 0.8 the band reaches 0.4 units above and below the start height.
  const float d = FLOATING_DISTANCE * floatDistanceFactor;
  if (y > initalPosition.y + d || y < initalPosition.y - d) {
    floatDirection = -floatDirection;
    return;
  }
  position.y = y;
  transform().SetPosition(position);
}
