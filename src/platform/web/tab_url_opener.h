// The browser's open-URL service: a new tab that cannot reach back into the game (its opener
// is cut before its address loads; the page sends no referrer). Only scheme:... addresses
// without control characters are opened, and none that would run script (javascript:, data:,
// blob:). Open says why when it or the browser refused (a blocked pop-up, an address the
// browser cannot parse); the engine logs that line.
#pragma once
#include <string>

#include "engine/services/url_opener.h"

namespace platform {

class TabUrlOpener final : public engine::UrlOpener {
 public:
  std::string Open(const std::string& url) override;
};

}  // namespace platform
