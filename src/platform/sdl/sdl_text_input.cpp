/*
 * Feeds SDL's typed text and editing keys to the engine's text line while it is open, and switches
 * SDL's text input on and off to match. Handle deals with single events; Sync follows the line's
 * generation number and acts when that changes.
 */
#include "platform/sdl/sdl_text_input.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/ui/text_input.h"

namespace platform {

bool SdlTextInput::Handle(const SDL_Event& event, engine::Engine& engine) {
  engine::TextInput& line = engine.text();
  if (!line.IsOpen()) return false;
  if (event.type == SDL_TEXTINPUT) {
    line.PushTyped(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_ESCAPE) return false;  // the system's back closes the panel
  // A release edits nothing, as the press did the work, but it still counts as the line's.
  if (event.type == SDL_KEYUP) return true;
  const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (key == SDLK_BACKSPACE) {
    line.PushErase();
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    line.PushSubmit();
  } else if (command && key == SDLK_v && SDL_HasClipboardText()) {
    char* pasted = SDL_GetClipboardText();
    if (pasted) line.PushTyped(pasted);
    // SDL hands over a string the caller must free with SDL_free, which accepts null.
    SDL_free(pasted);
  }
  // Keys that edit nothing are claimed too, so a typed F does not also switch full screen.
  return true;
}

void SdlTextInput::Sync(engine::Engine& engine) {
  const engine::TextInput& line = engine.text();
  if (line.Generation() == generation_) return;
  generation_ = line.Generation();
  if (line.IsOpen()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlClipboard::Copy(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace platform
