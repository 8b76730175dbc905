// The operating system's "open this address" service (browser, store app). The engine context
// owns one; game code calls engine.OpenUrl("https://example.org/privacy_policy") and moves on:
// opening never blocks. The engine logs one line for each address, opened or refused, with
// what may be secret in it masked (LoggableUrl).
#pragma once
#include <string>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands `url` to the system. Empty when it did; otherwise why it was refused, in a few words
  // without the address (the caller names it).
  virtual std::string Open(const std::string& url) = 0;
};

}  // namespace engine
