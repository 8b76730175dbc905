// SDL finger events (touch screens, and the mouse as finger 0 through SDL's hints) to the
// engine's raw pointer input, fingers in pixels of the window's portrait frame, and the
// game's keys through KeyRouting (Escape the system's back, F the window's full screen).
//
//   platform::SdlInput input;
//   input.SetFrame(platform::PortraitFrame::Fit(drawableWidth, drawableHeight));  // at the start
//   input.SetFrame(frame, &engine.input());   // on a resize: fingers down move to their points in it
//   input.toggleFullScreen = [&] { window.ToggleFullScreen(); };
//   while (SDL_PollEvent(&event)) input.Handle(event, engine);   // between frames
#pragma once
#include <functional>

#include "platform/shared/finger_tracker.h"
#include "platform/shared/portrait_frame.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {
class Engine;
class PointerInput;
}

namespace platform {

class SdlInput {
 public:
  std::function<void()> toggleFullScreen;

  void SetFrame(const PortraitFrame& frame, engine::PointerInput* heldFingers = nullptr);
  // Pushes the event's finger or key to the engine; false for other events and for keys that
  // are not the game's. A key held down counts once (its repeats are dropped); keys with
  // Ctrl, Alt or the system key stay the desktop's.
  // A finger going down in a band beside the frame is not the game's and is left out.
  bool Handle(const SDL_Event& event, engine::Engine& engine);
  // Every finger down is cancelled (the window lost focus).
  void CancelAll(engine::Engine& engine);

 private:
  // A finger's point in drawable pixels of the window as it is.
  glm::vec2 Pixels(const SDL_TouchFingerEvent& finger) const;

  FingerTracker fingers_;
  PortraitFrame frame_;
};

}  // namespace platform
