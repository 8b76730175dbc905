#include "platform/web/tab_url_opener.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/shared/openable_url.h"

namespace {

// Null when the tab opened, else a malloc'd reason. Without "noopener" in the features, so a
// blocked tab can be told apart (with it window.open always returns null).
EM_JS(char*, mg_open_tab, (const char* url), {
  let why = "";
  try {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (tab) tab.opener = null;
    else why = "the browser blocked the new tab";
  } catch (error) {
    why = "the browser refused it (" + error.message + ")";
  }
  if (!why) return 0;
  const size = lengthBytesUTF8(why) + 1;
  const copy = _malloc(size);
  stringToUTF8(why, copy, size);
  return copy;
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

std::string TabUrlOpener::Open(const std::string& url, engine::UrlSource source) {
  if (std::string refused = OpenRefusal(url, source); !refused.empty()) return refused;
  if (RunsScript(url)) return "refused to open: not an address a tab may show";
  std::unique_ptr<char, decltype(&std::free)> why(mg_open_tab(url.c_str()), &std::free);
  return why ? why.get() : "";
}

}  // namespace platform
