/*
 * OpenRefusal's answer goes back to the caller unchanged, so the list holds just the addresses
 * that passed, in call order, repeats included.
 */
#include "platform/headless/recording_url_opener.h"

#include "platform/shared/openable_url.h"

namespace platform {

std::string RecordingUrlOpener::Open(const std::string& url, engine::UrlSource source) {
  if (std::string refused = OpenRefusal(url, source); !refused.empty()) return refused;
  opened.push_back(url);
  return "";
}

const std::vector<std::string>& RecordingUrlOpener::Opened() const { return opened; }

}  // namespace platform
