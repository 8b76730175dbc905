// The keys the game knows, by the names that scripts, the README and the browser use.
//
//   engine::KeyFromName("ArrowLeft");   // Key::Left; letters in either case: "q", "Q"
//   engine::KeyName(engine::Key::Tab);  // "Tab"
//
// Escape is the system's back (see PointerInput::PushBack) and F the platform's full screen:
// platforms route both before anything reaches the game's key list.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class Key { Left, Right, Up, Down, Tab, Enter, Space, Escape, Delete, Backspace, A, D, E, F, H, Q, R };

// One key pressed: down and up within one frame as far as the game is concerned.
struct KeyPress {
  Key key = Key::Enter;
  bool shift = false;
};

// Nothing for a name the game does not use.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
