// Any text as an address, and as the activity setting: what the policy lets through is plain
// http(s) to a host, and the activity route is either refused or ends in the service's path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/url_policy.h"
#include "game/activity/service_settings.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if ((text[i] | 0x20) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (engine::IsAllowedUrl(text)) {
    if (!StartsWithNoCase(text, "https://") && !StartsWithNoCase(text, "http://")) std::abort();
    for (const char c : text) {
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f || c == '\\') std::abort();
    }
    if (text.find('@') != std::string::npos && text.find('@') < text.find_first_of("/?#", 8)) std::abort();
  }
  engine::HttpRequest request;
  request.url = text;
  // Only the policy's addresses go out, and of those only hosts under .invalid are held back.
  const std::string refusal = engine::RequestRefusal(request);
  if (refusal.empty() != engine::IsAllowedUrl(text) && refusal.find("never resolves") == std::string::npos) std::abort();

  engine::Settings settings;
  settings.Set(std::string(ServiceSettings::ACTIVITY_URL_KEY), text);
  const std::string route = ServiceSettings::ActivityRoute(settings);
  if (engine::IsAllowedUrl(route) && !route.ends_with(ServiceSettings::ACTIVITY_PATH)) std::abort();
  return 0;
}
