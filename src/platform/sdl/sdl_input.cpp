#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"

namespace platform {

bool SdlInput::Handle(const SDL_Event& event, engine::Engine& engine) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
    engine.input().PushBack();
    return true;
  }
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
  const SDL_TouchFingerEvent& f = event.tfinger;
  FingerTracker::Key key{f.touchId, f.fingerId};
  const engine::Screen& screen = engine.screen();
  glm::vec2 position = FingerTracker::ToScreenPixels(f.x, f.y, screen.width, screen.height);
  if (event.type == SDL_FINGERDOWN) {
    engine.input().PushFinger(fingers_.Press(key), engine::FingerEventKind::Down, position);
  } else if (event.type == SDL_FINGERMOTION) {
    // Motion of a finger we never saw go down (pressed outside the window) is dropped.
    if (auto id = fingers_.Find(key)) engine.input().PushFinger(*id, engine::FingerEventKind::Move, position);
  } else if (auto id = fingers_.Release(key)) {
    engine.input().PushFinger(*id, engine::FingerEventKind::Up, position);
  }
  return true;
}

void SdlInput::CancelAll(engine::Engine& engine) {
  for (int id : fingers_.ReleaseAll()) {
    const engine::Touch* touch = engine.input().FindTouch(id);
    engine.input().PushFinger(id, engine::FingerEventKind::Cancel, touch ? touch->position : glm::vec2(0));
  }
}

}  // namespace platform
