// The touch package: fingers with their down, update and up events, swipes, and pinch
// distances, built each frame from the engine's raw touches.
//
//   touch::TouchInput input(engine);      // owned by the backend; outlives every Tick
//   engine.AddInputStage(input);
//
//   // a component:
//   void OnEnable() override {
//     auto* in = touch::TouchInput::Find(engine());
//     downToken = in->onFingerDown.Add([this](touch::Finger& f) { Press(f); });
//   }
//   void OnDisable() override { touch::TouchInput::Find(engine())->onFingerDown.Remove(downToken); }
//
//   auto fingers = in->GetFingers(/*ignoreIfStartedOverGui=*/true, /*ignoreIfOverGui=*/true);
//   float d = in->GetScaledDistance(fingers, touch::TouchInput::GetScreenCenter(fingers));
//
// Event order within the input step of a frame: onFingerDown for every finger that went down,
// then onFingerUpdate for every current finger (also in its down and up frames), then for
// each finger that came up, onFingerUp followed by onSwipe when it made one. Fingers come in
// the order they went down. The UI system runs after this stage, so a finger lifted over a
// button is still over the UI when onFingerUp sees it, whatever the click then changes.
#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/engine.h"
#include "input/event_list.h"
#include "input/finger.h"
#include "input/swipe_settings.h"

namespace touch {

class TouchInput : public engine::InputStage {
 public:
  // Pixel distances are scaled as if the screen had this density, so gestures feel the same
  // on every device.
  static constexpr float REFERENCE_DPI = 200;
  // Touch positions are kept within this many pixels of the origin: far beyond any screen, and
  // small enough that sums and distances of them stay finite. A touch that goes down at a
  // position that is not a finite number is ignored; a later one keeps the finger where it was.
  static constexpr float MAX_SCREEN_COORDINATE = 1e6f;

  explicit TouchInput(engine::Engine& engine) : engine_(engine) {}

  // The touch package registered with this engine, or nothing.
  static TouchInput* Find(const engine::Engine& engine);

  EventList<Finger&> onFingerDown;
  EventList<Finger&> onFingerUpdate;
  EventList<Finger&> onFingerUp;           // also for a canceled finger
  // A finger came up after a swipe; the delta is its movement since its down, in pixels.
  EventList<const Finger&, glm::vec2> onSwipe;
  SwipeSettings swipeSettings;

  // The current fingers, in the order they went down.
  std::vector<Finger*> GetFingers(bool ignoreIfStartedOverGui = false, bool ignoreIfOverGui = false) const;
  // The average screen position of the fingers; (0, 0) for none.
  static glm::vec2 GetScreenCenter(const std::vector<Finger*>& fingers);
  // The average distance of the fingers from the centre, in scaled pixels; 0 for none.
  float GetScaledDistance(const std::vector<Finger*>& fingers, glm::vec2 center) const;
  // Pixels on this screen to pixels at REFERENCE_DPI. A screen without a density is taken
  // to be at the reference.
  float ScaledPixels(float pixels) const;

  void ProcessInput(engine::Engine& engine) override;

 private:
  Finger* FindFinger(int index) const;
  bool IsSwipe(const Finger& finger) const;

  engine::Engine& engine_;
  std::vector<std::unique_ptr<Finger>> fingers_;
};

}  // namespace touch
