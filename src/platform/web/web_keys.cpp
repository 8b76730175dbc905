#include "platform/web/web_keys.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string_view>

#include "engine/ui/key.h"
#include "platform/shared/key_routing.h"

namespace {

// Called inside the key's own event, so the browser grants it as a player's request.
EM_JS(void, mg_toggle_full_screen, (), {
  const page = document.documentElement;
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (page.requestFullscreen) {
    page.requestFullscreen().catch((error) => console.warn("Full screen refused: " + error.message));
  }
});

std::optional<engine::Key> GameKey(std::string_view name) {
  if (name == " ") return engine::Key::Space;
  if (name == "Esc") return engine::Key::Escape;  // older browsers
  return engine::KeyFromName(name);
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  if (event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
  auto* keys = static_cast<platform::WebKeys*>(self);
  if (keys->Paused()) return EM_FALSE;
  engine::Engine& engine = keys->engine();
  const std::optional<engine::Key> key = GameKey(event->key);
  // Not the game's, or typed into the open text line: the browser's as ever.
  if (!key || !platform::KeyRouting::Takes(engine, *key)) return EM_FALSE;
  if (!event->repeat) {
    platform::KeyRouting::Press(engine, {*key, event->shiftKey != 0}, [] { mg_toggle_full_screen(); });
  }
  return EM_TRUE;
}

}  // namespace

namespace platform {

WebKeys::WebKeys(engine::Engine& engine) : engine_(engine) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

WebKeys::~WebKeys() { emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr); }

}  // namespace platform
