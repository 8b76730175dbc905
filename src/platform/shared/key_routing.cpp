/*
 * Sends a key press to the back action, the full-screen callback or the engine's key list. Press
 * asks Takes first, so an open text line stops every key but Escape before the switch is reached.
 */
#include "platform/shared/key_routing.h"

#include "engine/engine.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text_input.h"

namespace platform {

bool KeyRouting::Takes(const engine::Engine& engine, engine::Key key) {
  return key == engine::Key::Escape || !engine.text().IsOpen();
}

void KeyRouting::Press(engine::Engine& engine, engine::KeyPress press, const std::function<void()>& toggleFullScreen) {
  if (!Takes(engine, press.key)) return;
  switch (press.key) {
    case engine::Key::Escape:
      engine.input().PushBack();
      return;
    case engine::Key::F:
      if (toggleFullScreen) toggleFullScreen();
      return;
    default:
      // The whole press is pushed, so its shift state goes along with the key.
      engine.keys().Push(press);
  }
}

}  // namespace platform
