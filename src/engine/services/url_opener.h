// The operating system's "open this address" service (browser, store app). The engine context
// owns one; game code calls Open("https://example.org/privacy_policy") and moves on: opening
// never blocks, and the game learns nothing about the outcome.
#pragma once
#include <string>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
