// The browser's open-URL service: a new tab with no opener, so the page opened cannot reach
// back into the game. Only scheme:... addresses without control characters are opened, and
// none that would run script (javascript:, data:, blob:).
#pragma once
#include <string>

#include "engine/services/url_opener.h"

namespace platform {

class TabUrlOpener final : public engine::UrlOpener {
 public:
  void Open(const std::string& url) override;
  // Why the last Open showed nothing; empty when it opened a tab.
  const std::string& LastError() const { return lastError; }

 private:
  std::string lastError;
};

}  // namespace platform
