/*
 * Stores the preferences text through small JavaScript functions that catch the browser's storage
 * exceptions, so none of them reaches the C++ callers.
 */
#include "platform/web/local_storage_preferences.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// A malloc'd copy of the stored text, or null when nothing is stored (or storage is off).
EM_JS(char*, mg_storage_read, (const char* key), {
  let text = null;
  try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { text = ""; }
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// setItem throws when the quota is full or storage is denied; the catch turns that into 0, which
// Write returns as false.
EM_JS(int, mg_storage_write, (const char* key, const char* text), {
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 1; } catch (e) { return 0; }
});

EM_JS(void, mg_storage_move_aside, (const char* key), {
  try {
    const name = UTF8ToString(key);
    const text = window.localStorage.getItem(name);
    // Copied before the original is removed: if this setItem throws, removeItem is skipped and the
    // text stays under its own key.
    if (text !== null) window.localStorage.setItem(name + ".corrupt-" + Date.now(), text);
    window.localStorage.removeItem(name);
  } catch (e) {}
});

}  // namespace

namespace platform {

std::optional<std::string> LocalStoragePreferences::Read() {
  // The text comes from _malloc on the JavaScript side, so it must be released with free, not
  // delete.
  std::unique_ptr<char, decltype(&std::free)> text(mg_storage_read(KEY), &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool LocalStoragePreferences::Write(const std::string& text) { return mg_storage_write(KEY, text.c_str()) != 0; }

void LocalStoragePreferences::MoveAside() { mg_storage_move_aside(KEY); }

std::string LocalStoragePreferences::Describe() const { return std::string("localStorage \"") + KEY + "\""; }

}  // namespace platform
