// Typing a line of text. A scene opens the line (a field where its text shows); the platform
// then offers its own way to type: an input element of the page over the field (a phone's
// keyboard opens on a tap, paste works), SDL's text input and the clipboard's paste on the
// desktop, the script's {"do":"text"} headless. What is typed reaches the line between
// frames, like fingers; game keys are off while the line is open.
//
//   engine.text().Open("", fieldRect);            // a scene: typing starts
//   const std::string& typed = engine.text().Text();
//   if (engine.text().SubmittedThisFrame()) ...   // Enter
//   engine.text().Close();
//   // platform, between frames:
//   engine.text().PushTyped("4k2");  engine.text().PushErase();  engine.text().PushSubmit();
//
// The line keeps at most MAX_LENGTH bytes and no control characters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/frame_key.h"
#include "engine/ui/rect.h"

namespace engine {

class TextInput {
 public:
  static constexpr std::size_t MAX_LENGTH = 64;

  // A scene's side.
  void Open(std::string text, Rect field);
  void Close();
  // The field moved (a turned screen, a new layout): the platform's own way to type follows it.
  // The line and what is typed stay.
  void Move(Rect field);
  bool IsOpen() const { return open_; }
  const std::string& Text() const { return text_; }
  // Where the line shows, in screen pixels (origin bottom-left).
  const Rect& Field() const { return field_; }
  // Enter was pressed since the last frame (seen in exactly one frame).
  bool SubmittedThisFrame() const { return submittedThisFrame_; }
  // Changes with every Open, Move and Close, so a platform knows when to show, move or hide
  // its field.
  std::uint64_t Generation() const { return generation_; }

  // The platform's side, between frames. Ignored while the line is closed.
  void PushTyped(std::string_view typed);
  // The last character (a whole UTF-8 sequence) goes.
  void PushErase();
  // The whole line at once, as a page's input element holds it.
  void PushWhole(std::string_view text);
  void PushSubmit();
  // Frame driver, in the input step.
  void ApplyPending(FrameKey);

 private:
  void Append(std::string& to, std::string_view typed) const;

  bool open_ = false;
  std::string text_;
  std::string pending_;
  bool submitPending_ = false;
  bool submittedThisFrame_ = false;
  Rect field_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
