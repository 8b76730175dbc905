/*
 * Brings two browser events to one Back call. History's popstate comes through the exported
 * mossgate_back and the listener pointer, Escape through a callback that carries the object
 * itself.
 */
#include "platform/web/browser_back.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"

namespace {

platform::BrowserBack* listener = nullptr;

// The first gesture removes all three listeners and pushes the guard entry. Until then popstate is
// ignored; afterwards the entry is put back before the game is told.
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

// A held Escape calls Back once, but its repeats are still consumed.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  if (std::strcmp(event->key, "Escape") != 0) return EM_FALSE;  // other keys stay the browser's
  if (!event->repeat) static_cast<platform::BrowserBack*>(self)->Back();
  return EM_TRUE;
}

}  // namespace

namespace platform {

BrowserBack::BrowserBack(engine::Engine& engine) : engine_(engine) {
  listener = this;
  mg_history_guard_install();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

BrowserBack::~BrowserBack() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  // The page's popstate listener stays installed, so this null is what makes a later mossgate_back
  // do nothing.
  listener = nullptr;
}

void BrowserBack::Back() { engine_.input().PushBack(); }

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void mossgate_back() {
  if (listener) listener->Back();
}
