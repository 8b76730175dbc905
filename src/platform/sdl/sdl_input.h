// SDL finger events (touch screens, and the mouse as finger 0 through SDL's hints) and the
// Escape key (the system's back) to the engine's raw pointer input.
//
//   platform::SdlInput input;
//   while (SDL_PollEvent(&event)) input.Handle(event, engine);   // between frames
#pragma once
#include "platform/sdl/finger_tracker.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace platform {

class SdlInput {
 public:
  // Pushes the event's finger, or Escape as a back, to engine.input(); false for other events.
  bool Handle(const SDL_Event& event, engine::Engine& engine);
  // Every finger down is cancelled (the window lost focus).
  void CancelAll(engine::Engine& engine);

 private:
  FingerTracker fingers_;
};

}  // namespace platform
