#include "platform/web/tab_url_opener.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>

#include "platform/shared/openable_url.h"

namespace {

EM_JS(void, mg_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// Addresses that would run code in a page of our origin rather than show something.
bool RunsScript(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme == "javascript" || scheme == "data" || scheme == "blob";
}

}  // namespace

namespace platform {

void TabUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url) || RunsScript(url)) {
    lastError = "refused to open: not an address a tab may show";
    return;
  }
  lastError.clear();
  mg_open_tab(url.c_str());
}

}  // namespace platform
