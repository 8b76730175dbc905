// The system's back on a page: the browser's back button or a phone's back gesture reach the
// game as its back (engine::PointerInput::PushBack), as Escape does (WebKeys routes it): a
// panel closes, a level returns to the lobby.
//
//   platform::BrowserBack back(engine);   // lives as long as the page
//
// The history back does not leave the page while the game runs: from the player's first
// touch, click or key on, one history entry of the game's own stays ahead of the page's, so a
// back only takes that entry away (and a new one goes in at once). The first gesture arms it
// because browsers skip, on back, entries that a page added before anyone interacted with it.
#pragma once

namespace engine {
class Engine;
}

namespace platform {

class BrowserBack {
 public:
  explicit BrowserBack(engine::Engine& engine);
  ~BrowserBack();
  BrowserBack(const BrowserBack&) = delete;
  BrowserBack& operator=(const BrowserBack&) = delete;

  // For the page's events.
  void Back();

 private:
  engine::Engine& engine_;
};

}  // namespace platform
