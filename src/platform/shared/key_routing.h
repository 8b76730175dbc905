// Where a platform's key press goes: Escape is the system's back (as a phone's back button
// is), F toggles the platform's full screen, every other key the game knows joins the
// engine's key list for the next frame. The desktop, the browser and the headless script all
// route their keys here, so a key does the same everywhere.
//
//   platform::KeyRouting::Press(engine, {engine::Key::Tab, shift}, [&] { window.ToggleFullScreen(); });
#pragma once
#include <functional>

#include "engine/ui/key.h"

namespace engine {
class Engine;
}

namespace platform {

struct KeyRouting {
  // While a scene has its text line open every key but Escape is the line's: the platform
  // leaves it to its own typing, and Press ignores it.
  static bool Takes(const engine::Engine& engine, engine::Key key);
  // toggleFullScreen may be empty (no window to fill): F then does nothing.
  static void Press(engine::Engine& engine, engine::KeyPress press, const std::function<void()>& toggleFullScreen);
};

}  // namespace platform
