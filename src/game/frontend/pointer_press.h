// The press test of the world's buttons (level and region buttons): the primary pointer went
// down this frame, the user interface did not take it, and a ray from the main camera through
// it hits `object` first.
//
//   if (PointerPress::HitsThisFrame(gameObject())) Pop();
//   engine::GameObject* pressed = PointerPress::ObjectHitThisFrame(scene);   // nullptr: none
//
// A press over a pointer-blocking UI element belongs to that element alone: a panel's close
// button above a block must not press the block too.
#pragma once
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

struct PointerPress {
  static bool HitsThisFrame(engine::GameObject& object);
  static engine::GameObject* ObjectHitThisFrame(engine::Scene& scene);
};
