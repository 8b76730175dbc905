// The page's touches and mouse as the engine's fingers: touch points by their identifiers, the
// mouse as finger 0 (a desktop browser), positions in pixels of the portrait frame. The
// handlers claim their events, so a tap never also fires mouse events, scrolls or zooms.
//
//   platform::WebInput input(engine, "#canvas");     // lives as long as the page
//   input.beforeEvent = [&] { SyncCanvasSize(); };   // the frame is fresh for every event
//   input.SetFrame(frame, cssWidth, cssHeight);       // whenever the canvas changes size
//   input.SetPaused(true);                            // the tab was hidden: fingers let go
#pragma once
#include <functional>

#include "platform/shared/finger_tracker.h"
#include "platform/shared/portrait_frame.h"

namespace engine {
class Engine;
}

namespace platform {

class WebInput {
 public:
  WebInput(engine::Engine& engine, const char* canvasSelector);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Runs before each event is mapped: a turned phone may send a touch before the next frame
  // has seen the new size, and its point must be read in the new frame.
  std::function<void()> beforeEvent;

  // frame: in canvas pixels; cssWidth, cssHeight: the canvas's size in CSS pixels, in which
  // the browser reports positions. Fingers that are down move to their points in the new frame.
  void SetFrame(const PortraitFrame& frame, double cssWidth, double cssHeight);
  void CancelAll();
  // While paused (the game cannot be seen) held fingers are let go and presses are dropped.
  void SetPaused(bool paused);

  // For the event callbacks.
  enum class Phase { Down, Move, Up, Cancel };
  void Finger(FingerTracker::Key key, Phase phase, double cssX, double cssY);

 private:
  engine::Engine& engine_;
  const char* canvas_;
  FingerTracker fingers_;
  PortraitFrame frame_;
  double cssWidth_ = 1;
  double cssHeight_ = 1;
  bool paused_ = false;
};

}  // namespace platform
