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

EM_JS(char*, mg_page_address, (), {
  const address = location.origin + location.pathname;
  const size = lengthBytesUTF8(address) + 1;
  const copy = _malloc(size);
  stringToUTF8(address, copy, size);
  return copy;
});

std::string Taken(char* text) {
  if (!text) return {};
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

namespace platform {

std::string TakePagePlayCode() { return Taken(mg_take_play_code()); }

std::string PageAddress() { return Taken(mg_page_address()); }

}  // namespace platform
