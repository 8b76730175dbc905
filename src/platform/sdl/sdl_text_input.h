// The engine's text line on the desktop: SDL's text input while a scene has the line open
// (typed characters, Backspace, Enter, and Ctrl+V or Cmd+V pasting the clipboard), and the
// system clipboard for copying. While the line is open every key but Escape is the line's,
// so no game key acts on what is typed.
//
//   SdlTextInput text;
//   while (SDL_PollEvent(&event)) if (!text.Handle(event, engine)) input.Handle(event, engine);
//   text.Sync(engine);   // once a frame: starts and stops SDL's text input with the line
#pragma once
#include <cstdint>
#include <string>

#include "engine/services/clipboard.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace platform {

class SdlTextInput {
 public:
  // True when the event was the line's.
  bool Handle(const SDL_Event& event, engine::Engine& engine);
  void Sync(engine::Engine& engine);

 private:
  std::uint64_t generation_ = ~std::uint64_t{0};
};

class SdlClipboard : public engine::Clipboard {
 public:
  bool Copy(const std::string& text) override;
};

}  // namespace platform
