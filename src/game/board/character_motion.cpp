/*
 * Poses the model from the animator's parameters and the frame time. Position, rotation and scale
 * are computed afresh from the kept state in each Update, so errors do not add up, and the root
 * that Character moves is left alone.
 */
#include "game/board/character_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/animator.h"
#include "engine/engine.h"
#include "engine/core/orientation.h"

void CharacterMotion::Awake() {
  if (model) restPosition = model->transform().localPosition;
}

void CharacterMotion::Update() {
  auto* animator = GetComponent<engine::Animator>();
  engine::GameObject* body = model.Get();
  if (!animator || !body) return;
  float dt = engine().clock().deltaTime;

  bool flying = animator->GetBool("Fly Forward");
  // Back at 0 the wave is 0 too, which puts the model at rest height with level wings as soon as
  // flying ends.
  phase = flying ? phase + dt : 0;
  float wave = std::sin(glm::two_pi<float>() * BOB_RATE * phase);
  body->transform().localPosition = restPosition + glm::vec3(0, BOB_HEIGHT * wave, 0);
  for (const auto& [wing, side] : {std::pair{leftWing, -1.0f}, std::pair{rightWing, 1.0f}}) {
    if (wing) wing->transform().localRotation = engine::FromEuler({0, 0, side * WING_BEAT * wave});
  }

  float curlGoal = animator->GetBool("Defend") ? 1.0f : 0.0f;
  curl += std::clamp(curlGoal - curl, -CURL_RATE * dt, CURL_RATE * dt);
  float squash = CURL_SQUASH * curl;
  hasFlown = hasFlown || flying;
  if (hasFlown) awake = std::min(1.0f, awake + WAKE_RATE * dt);
  const float size = RESTING_SIZE + (1 - RESTING_SIZE) * awake;
  // Fully curled at full size, the body is 1.175 times as wide and 0.65 times as high.
  body->transform().localScale = size * glm::vec3(1 + squash / 2, 1 - squash, 1 + squash / 2);

  if (animator->ConsumeTrigger("Spell Cast")) spellLeft = SPELL_TIME;
  spellLeft = std::max(0.0f, spellLeft - dt);
  // The angle runs from 0 to 360 degrees as spellLeft falls from 0.4 to 0, so the idle value 360
  // looks the same as no turn.
  body->transform().localRotation = engine::Yaw(360 * (1 - spellLeft / SPELL_TIME));
}
