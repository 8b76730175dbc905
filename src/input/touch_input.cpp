/*
 * Turns the engine's raw touches into tracked fingers, once per frame. ProcessInput first applies
 * the frame's touches to fingers_, then raises the events, and last drops the lifted fingers.
 * Handlers therefore see the state of the whole frame, and the pointers they receive hold until
 * that final erase. The queries read the same list, where a new finger goes to the end.
 */
#include "input/touch_input.h"
#include "engine/ui/pointer_input.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace touch {

namespace {

bool IsFinite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Callers test IsFinite first: clamping cannot repair a NaN, and it would turn an infinity into an
// ordinary point at the limit.
glm::vec2 Bounded(glm::vec2 p) {
  const float limit = TouchInput::MAX_SCREEN_COORDINATE;
  return {std::clamp(p.x, -limit, limit), std::clamp(p.y, -limit, limit)};
}

}  // namespace

TouchInput* TouchInput::Find(const engine::Engine& engine) {
  for (engine::InputStage* stage : engine.InputStages()) {
    if (auto* input = dynamic_cast<TouchInput*>(stage)) return input;
  }
  return nullptr;
}

Finger* TouchInput::FindFinger(int index) const {
  for (const auto& f : fingers_) {
    if (f->index == index) return f.get();
  }
  return nullptr;
}

std::vector<Finger*> TouchInput::GetFingers(bool ignoreIfStartedOverGui, bool ignoreIfOverGui) const {
  std::vector<Finger*> found;
  for (const auto& f : fingers_) {
    if (ignoreIfStartedOverGui && f->startedOverGui) continue;
    if (ignoreIfOverGui && f->isOverGui) continue;
    found.push_back(f.get());
  }
  return found;
}

glm::vec2 TouchInput::GetScreenCenter(const std::vector<Finger*>& fingers) {
  if (fingers.empty()) return {0, 0};
  glm::vec2 sum{0};
  for (const Finger* f : fingers) sum += f->screenPosition;
  return sum / static_cast<float>(fingers.size());
}

// At 400 dpi, 100 pixels become 100 * 200 / 400 = 50, so the same movement of a hand counts alike
// on both screens.
float TouchInput::ScaledPixels(float pixels) const {
  float dpi = engine_.screen().dpi;
  return dpi > 0 ? pixels * REFERENCE_DPI / dpi : pixels;
}

float TouchInput::GetScaledDistance(const std::vector<Finger*>& fingers, glm::vec2 center) const {
  if (fingers.empty()) return 0;
  float sum = 0;
  for (const Finger* f : fingers) sum += glm::distance(f->screenPosition, center);
  return ScaledPixels(sum / static_cast<float>(fingers.size()));
}

// Both limits are inclusive: an age equal to maximumDuration still passes. The ignoreIf callback
// comes last, so it is asked only about gestures that meet the other conditions.
bool TouchInput::IsSwipe(const Finger& finger) const {
  const SwipeSettings& s = swipeSettings;
  if (finger.canceled) return false;
  if (s.ignoreStartedOverGui && finger.startedOverGui) return false;
  if (finger.age > s.maximumDuration) return false;
  if (ScaledPixels(glm::length(finger.SwipeScreenDelta())) < s.minimumDistance) return false;
  return !(s.ignoreIf && s.ignoreIf(finger));
}

void TouchInput::ProcessInput(engine::Engine& engine) {
  const engine::PointerInput& pointer = engine.input();
  float deltaTime = engine.clock().deltaTime;
  std::vector<Finger*> downs;
  std::vector<Finger*> ups;
  for (const engine::Touch& touch : pointer.Touches()) {
    if (touch.phase == engine::TouchPhase::Began) {
      if (!IsFinite(touch.position)) continue;
      // Each Finger has its own allocation, so the pointers in downs and ups survive when fingers_
      // grows.
      auto& added = fingers_.emplace_back(std::make_unique<Finger>());
      added->index = touch.fingerId;
      added->screenPosition = added->lastScreenPosition = added->startScreenPosition = Bounded(touch.position);
      added->isOverGui = added->startedOverGui = pointer.IsOverUI(touch.fingerId);
      downs.push_back(added.get());
      // Skipping the rest keeps age at 0 in the down frame.
      continue;
    }
    // A touch that went down before this stage was listening has no finger: skip it.
    Finger* finger = FindFinger(touch.fingerId);
    if (!finger) continue;
    // Saved before the new position is read; if that position is not finite, the finger's
    // ScreenDelta is zero this frame.
    finger->lastScreenPosition = finger->screenPosition;
    if (IsFinite(touch.position)) finger->screenPosition = Bounded(touch.position);
    finger->isOverGui = pointer.IsOverUI(touch.fingerId);
    finger->age += deltaTime;
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      finger->up = true;
      finger->canceled = touch.phase == engine::TouchPhase::Canceled;
      ups.push_back(finger);
    }
  }

  for (Finger* f : downs) onFingerDown.Raise(*f);
  for (Finger* f : GetFingers()) onFingerUpdate.Raise(*f);
  for (Finger* f : ups) {
    onFingerUp.Raise(*f);
    if (IsSwipe(*f)) onSwipe.Raise(*f, f->SwipeScreenDelta());
  }
  // Until here a lifted finger is still in GetFingers, so up and swipe handlers can count it.
  std::erase_if(fingers_, [](const std::unique_ptr<Finger>& f) { return f->up; });
}

}  // namespace touch
