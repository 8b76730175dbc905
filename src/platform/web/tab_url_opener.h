// The browser's open-URL service: a new tab that cannot reach back into the game (its opener
// is cut before its address loads; the page sends no referrer). It opens what OpenRefusal
// allows (an address from outside only when https://, or http:// to this machine), and even of
// the game's own addresses none that would run script (javascript:, data:, blob:). Open says
// why when it or the browser refused (a blocked pop-up, an address the browser cannot parse);
// the engine logs that line.
#pragma once
#include <string>

#include "engine/services/url_opener.h"

namespace platform {

class TabUrlOpener final : public engine::UrlOpener {
 public:
  std::string Open(const std::string& url, engine::UrlSource source) override;
};

}  // namespace platform
