#include "platform/web/page_launch.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace {

EM_JS(char*, mg_take_play_code, (), {
  const match = /^#play=(.*)$/.exec(location.hash);
  if (!match) return 0;
  history.replaceState(history.state, "", location.pathname + location.search);
  let code = match[1];
  try { code = decodeURIComponent(code); } catch (e) {}
  code = code.slice(0, 64);
  const size = lengthBytesUTF8(code) + 1;
  const copy = _malloc(size);
  stringToUTF8(code, copy, size);
  return copy;
});

}  // namespace

namespace platform {

std::string TakePagePlayCode() {
  char* text = mg_take_play_code();
  if (!text) return {};
  std::string code(text);
  std::free(text);
  return code;
}

}  // namespace platform
