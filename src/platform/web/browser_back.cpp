/*
 * Turns the page's popstate event into a PushBack on the engine's pointer input. The constructor
 * puts the object in the file-wide listener and installs the script; its popstate handler calls
 * the exported mossgate_back, which forwards to Back.
 */
#include "platform/web/browser_back.h"

#include <emscripten/emscripten.h>

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"

namespace {

platform::BrowserBack* listener = nullptr;

EM_JS(void, mg_history_guard_install, (), {
  const GUARD = { mossgate: "back" };
  const gestures = ["touchend", "click", "keydown"];
  let armed = false;
  const arm = () => {
    for (const name of gestures) document.removeEventListener(name, arm, true);
    if (armed) return;
    armed = true;
    history.pushState(GUARD, "");
  };
  for (const name of gestures) document.addEventListener(name, arm, true);
  // Leaving the guard entry lands on the page's own one: put the guard back and tell the game.
  window.addEventListener("popstate", () => {
    if (!armed) return;
    history.pushState(GUARD, "");
    _mossgate_back();
  });
});

}  // namespace

namespace platform {

BrowserBack::BrowserBack(engine::Engine& engine) : engine_(engine) {
  listener = this;
  mg_history_guard_install();
}

// The script's window listener stays installed, so a later popstate still calls mossgate_back,
// which then finds null and does nothing.
BrowserBack::~BrowserBack() { listener = nullptr; }

void BrowserBack::Back() { engine_.input().PushBack(); }

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void mossgate_back() {
  if (listener) listener->Back();
}
