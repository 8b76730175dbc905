// The browser's open-URL service: a new tab that cannot reach back into the game (its opener
// is cut before its address loads; the page sends no referrer). Only scheme:... addresses
// without control characters are opened, and none that would run script (javascript:, data:,
// blob:). An address refused here or by the browser (a blocked pop-up, an address it cannot
// parse) is told to onFailure in one line:
//   opener.onFailure = [&log](const std::string& line) { log.Warning(line); };
#pragma once
#include <functional>
#include <string>

#include "engine/services/url_opener.h"

namespace platform {

class TabUrlOpener final : public engine::UrlOpener {
 public:
  void Open(const std::string& url) override;
  // Why the last Open showed nothing; empty when it opened a tab.
  const std::string& LastError() const { return lastError; }

  std::function<void(const std::string& line)> onFailure;

 private:
  void Fail(const std::string& url, std::string why);

  std::string lastError;
};

}  // namespace platform
