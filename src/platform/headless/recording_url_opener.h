// Headless open-URL service: opens nothing, remembers every address asked for, in order, so tests
// can check what the game would have shown the player.
#pragma once
#include <string>
#include <vector>

#include "engine/services/url_opener.h"

namespace platform {

class RecordingUrlOpener final : public engine::UrlOpener {
 public:
  void Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const;

 private:
  std::vector<std::string> opened;
};

}  // namespace platform
