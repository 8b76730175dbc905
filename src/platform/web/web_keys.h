// The page's keyboard as the game's keys, routed as the desktop's are (KeyRouting: Escape is
// the back, F the browser's full screen). While the page has focus the game's keys, Tab
// included, are kept from the browser's own handling (focus moves, scrolling, a back on
// Backspace); keys with Ctrl, Alt or Meta stay the browser's, and a held key counts once.
// While a scene has its text line open, every key but Escape is the page's text field's.
//
//   platform::WebKeys keys(engine);   // lives as long as the page
#pragma once

namespace engine {
class Engine;
}

namespace platform {

class WebKeys {
 public:
  explicit WebKeys(engine::Engine& engine);
  ~WebKeys();
  WebKeys(const WebKeys&) = delete;
  WebKeys& operator=(const WebKeys&) = delete;

  engine::Engine& engine() { return engine_; }
  // While the game holds still (hidden, or its drawing context lost) no key reaches it: the
  // player cannot see what a key would do.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

 private:
  engine::Engine& engine_;
  bool paused_ = false;
};

}  // namespace platform
