/*
 * Starts an async clipboard write: Copy returns false without the API or a secure context, and
 * true before the write has finished.
 */
#include "platform/web/page_clipboard.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(int, mg_clipboard_copy, (const char* text), {
  if (!navigator.clipboard || !window.isSecureContext) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch((e) => console.warn("Could not copy: " + e));
  return 1;
});

}  // namespace

namespace platform {

bool PageClipboard::Copy(const std::string& text) { return mg_clipboard_copy(text.c_str()) != 0; }

}  // namespace platform
