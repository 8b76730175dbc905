// The operating system's "open this address" service (browser, store app). The engine context
// owns one; game code calls engine.OpenUrl("https://example.org/privacy_policy") and moves on:
// opening never blocks. The engine logs one line for each address, opened or refused, with
// what may be secret in it masked (LoggableUrl).
//   engine.OpenUrl(settings.Get("privacy.url", ...));                 // from outside: https only
//   engine.OpenBuiltInUrl("market://details?id=...");                // the game's own link
#pragma once
#include <string>

namespace engine {

// Where an address comes from, which decides what may be opened.
enum class UrlSource : int {
  Outside,  // settings, a server, a file: https://, or http:// to this machine (IsAllowedUrl)
  BuiltIn,  // a constant of the game's own, such as its store link: any scheme
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands `url` to the system. Empty when it did; otherwise why it was refused, in a few words
  // without the address (the caller names it). Every opener refuses alike (OpenRefusal).
  virtual std::string Open(const std::string& url, UrlSource source) = 0;
};

}  // namespace engine
