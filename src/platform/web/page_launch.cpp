/*
 * Reads a level code and the page's address from the browser and hands them over as strings. The
 * hashchange listener only raises a flag; TakeNewPagePlayCode clears that flag and reads the hash
 * only if it was up.
 */
#include "platform/web/page_launch.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace {

// replaceState fires no hashchange and adds no history entry. A malformed escape such as %zz makes
// decodeURIComponent throw, and the raw text is then used.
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

// A "#play=" pasted into the address of an open page changes only its hash: no reload, no new
// start, so the page says so itself.
EM_JS(void, mg_watch_play_code, (), {
  Module.mgPlayCodeAsked = false;
  window.addEventListener("hashchange", () => {
    if (location.hash.startsWith("#play=")) Module.mgPlayCodeAsked = true;
  });
});

EM_JS(int, mg_play_code_asked, (), {
  const asked = Module.mgPlayCodeAsked === true;
  Module.mgPlayCodeAsked = false;
  return asked ? 1 : 0;
});

EM_JS(char*, mg_page_address, (), {
  const address = location.origin + location.pathname;
  const size = lengthBytesUTF8(address) + 1;
  const copy = _malloc(size);
  stringToUTF8(address, copy, size);
  return copy;
});

// Takes ownership of a _malloc'd text and frees it; null gives an empty string.
std::string Taken(char* text) {
  if (!text) return {};
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

namespace platform {

std::string TakePagePlayCode() { return Taken(mg_take_play_code()); }

void WatchPagePlayCode() { mg_watch_play_code(); }

std::string TakeNewPagePlayCode() { return mg_play_code_asked() != 0 ? TakePagePlayCode() : std::string(); }

std::string PageAddress() { return Taken(mg_page_address()); }

}  // namespace platform
