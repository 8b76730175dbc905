// The engine's text line on the page: while a scene has the line open, an input element lies
// over the line's field (invisible: the game draws the text), so a tap there opens a phone's
// keyboard, a paste works, and Enter submits. The element takes its keys, so no game key acts
// on what is typed; Escape still reaches the game's back.
//
//   PageTextInput text(engine);
//   text.Sync(frame, cssWidth, cssHeight);   // once a frame, after the engine's tick
#pragma once
#include <cstdint>

#include "platform/shared/portrait_frame.h"

namespace engine {
class Engine;
}

namespace platform {

class PageTextInput {
 public:
  explicit PageTextInput(engine::Engine& engine);
  ~PageTextInput();

  void Sync(const PortraitFrame& frame, double cssWidth, double cssHeight);

  // From the element's listeners.
  void Whole(const char* text);
  void Submit();

 private:
  engine::Engine& engine_;
  std::uint64_t generation_ = ~std::uint64_t{0};
  // Where the element was put last: a frame that moves on the page (a window widened around a
  // framed game) moves the field with it.
  PortraitFrame frame_;
  double cssWidth_ = 0;
  double cssHeight_ = 0;
};

}  // namespace platform
