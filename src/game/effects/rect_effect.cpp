/*
 * Fades a sprite while moving or scaling its object, all within a fixed lifetime. A start call
 * picks the mode, stores its parameters and schedules the destruction at once, so Update needs no
 * end check. Until a mode is chosen, Update changes nothing.
 */
#include "game/effects/rect_effect.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

void RectEffect::FloatUp() { FloatUp(FLOAT_UP_TIME, FLOAT_UP_SPEED); }

void RectEffect::FloatUp(float time, float speed) {
  floatUpTime = time;
  floatUpSpeed = speed;
  mode = MODE_FLOAT_UP;
  startTime = engine().clock().time;
  gameObject().scene().Destroy(gameObject(), floatUpTime);
}

void RectEffect::ShrinkIn() { ShrinkIn(SHRINK_IN_TIME, SHRINK_IN_MAX_SCALE, SHRINK_IN_MIN_SCALE); }

void RectEffect::ShrinkIn(float time, float maxScale, float minScale) {
  shrinkInTime = time;
  shrinkInMaxScale = maxScale;
  shrinkInMinScale = minScale;
  mode = MODE_SHRINK_IN;
  startTime = engine().clock().time;
  gameObject().scene().Destroy(gameObject(), shrinkInTime);
}

// The alpha given here lasts only until the next animated Update, which writes its own.
void RectEffect::SetColor(engine::Color color) {
  if (spriteRenderer) spriteRenderer->color = color;
}

void RectEffect::SetOrderInLayer(int order) {
  if (spriteRenderer) spriteRenderer->sortingOrder = order;
}

// The animation is measured from the first frame, the destruction from the start call.
void RectEffect::Start() { startTime = engine().clock().time; }

void RectEffect::Update() {
  float t = engine().clock().time - startTime;
  if (mode == MODE_FLOAT_UP) {
    transform().SetPosition(transform().Position() + glm::vec3(0, floatUpSpeed * engine().clock().deltaTime, 0));
    // Alpha falls evenly from 1: 0.125 s into a 0.5 s rise it is 0.75.
    SetAlpha((floatUpTime - t) / floatUpTime);
  } else if (mode == MODE_SHRINK_IN) {
    // With the default values, halfway through at 0.15 s the scale is 1.4 + 0.5 * 0.6 = 1.7.
    float s = shrinkInMinScale + (1 - t / shrinkInTime) * (shrinkInMaxScale - shrinkInMinScale);
    transform().localScale = glm::vec3(s);
    SetAlpha((shrinkInTime - t) / shrinkInTime);
  }
}

void RectEffect::SetAlpha(float alpha) {
  if (spriteRenderer) spriteRenderer->color = spriteRenderer->color.WithAlpha(alpha);
}
