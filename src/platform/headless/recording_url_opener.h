// Headless open-URL service: opens nothing, and remembers every address it would have handed
// over, in order, so tests can check what the game would have shown the player. It refuses
// what the device openers refuse (OpenRefusal), so a headless run logs the same lines.
#pragma once
#include <string>
#include <vector>

#include "engine/services/url_opener.h"

namespace platform {

class RecordingUrlOpener final : public engine::UrlOpener {
 public:
  std::string Open(const std::string& url, engine::UrlSource source) override;
  const std::vector<std::string>& Opened() const;

 private:
  std::vector<std::string> opened;
};

}  // namespace platform
