/*
 * Translates SDL's key and finger events into calls on the engine. A key goes through GameKey to
 * KeyRouting; a finger gets a small id from fingers_ and its position goes through frame_. The
 * finger's point is also kept in drawable pixels, which lets SetFrame place held fingers again
 * after a resize. SetFrame has to come before the first finger event, since a default frame has no
 * size and maps every point to 0, 0.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"
#include "platform/shared/key_routing.h"

namespace platform {

namespace {

std::optional<engine::Key> GameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return engine::Key::Left;
    case SDLK_RIGHT: return engine::Key::Right;
    case SDLK_UP: return engine::Key::Up;
    case SDLK_DOWN: return engine::Key::Down;
    case SDLK_TAB: return engine::Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::Key::Enter;
    case SDLK_SPACE: return engine::Key::Space;
    case SDLK_ESCAPE: return engine::Key::Escape;
    case SDLK_DELETE: return engine::Key::Delete;
    case SDLK_BACKSPACE: return engine::Key::Backspace;
    default: break;
  }
  // Letters by the name of the key on the player's layout.
  const char* name = SDL_GetKeyName(code);
  // Only names of a single byte are looked up: "F" passes, while "F1" or a letter that takes two
  // bytes in UTF-8 gives nothing.
  return name && name[0] && !name[1] ? engine::KeyFromName(name) : std::nullopt;
}

}  // namespace

void SdlInput::SetFrame(const PortraitFrame& frame, engine::PointerInput* heldFingers) {
  frame_ = frame;
  // In drawable pixels: a window keeps a still pointer where it was, counted from its corner.
  const glm::vec2 size(static_cast<float>(frame_.targetWidth), static_cast<float>(frame_.targetHeight));
  // Remap works from the new frame and the new size, so frame_ must be replaced before this call.
  if (heldFingers) fingers_.Remap(frame_, size, *heldFingers);
}

glm::vec2 SdlInput::Pixels(const SDL_TouchFingerEvent& finger) const {
  // SDL reports fingers as fractions of the window: 0.5 on a target 1080 wide is pixel 540.
  return {finger.x * static_cast<float>(frame_.targetWidth), finger.y * static_cast<float>(frame_.targetHeight)};
}

bool SdlInput::Handle(const SDL_Event& event, engine::Engine& engine) {
  if (event.type == SDL_KEYDOWN) {
    if (event.key.repeat != 0 || (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return false;
    const std::optional<engine::Key> key = GameKey(event.key.keysym.sym);
    if (!key) return false;
    KeyRouting::Press(engine, {*key, (event.key.keysym.mod & KMOD_SHIFT) != 0}, toggleFullScreen);
    // True even when KeyRouting ignores the press: the key was one of the game's.
    return true;
  }
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
  const SDL_TouchFingerEvent& f = event.tfinger;
  FingerTracker::Key key{f.touchId, f.fingerId};
  // The result is clamped onto the frame, so it cannot show whether the finger was in a band;
  // Holds answers that from the raw values.
  glm::vec2 position = frame_.FromWindow(f.x, f.y);
  if (event.type == SDL_FINGERDOWN) {
    // No id is given out here, so the later motion and release of this finger find no entry and
    // are dropped as well.
    if (!frame_.Holds(f.x, f.y)) return true;
    const int id = fingers_.Press(key);
    fingers_.Seen(id, Pixels(f));
    engine.input().PushFinger(id, engine::FingerEventKind::Down, position);
  } else if (event.type == SDL_FINGERMOTION) {
    // Motion of a finger we never saw go down (pressed outside the window) is dropped.
    if (auto id = fingers_.Find(key)) {
      fingers_.Seen(*id, Pixels(f));
      engine.input().PushFinger(*id, engine::FingerEventKind::Move, position);
    }
  } else if (auto id = fingers_.Release(key)) {
    // The id is already free at this point, and the next finger down may get it again.
    engine.input().PushFinger(*id, engine::FingerEventKind::Up, position);
  }
  return true;
}

void SdlInput::CancelAll(engine::Engine& engine) { fingers_.CancelAll(engine.input()); }

}  // namespace platform
