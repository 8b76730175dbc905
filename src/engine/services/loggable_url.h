// An address as it may be written to the log: what a reader needs to tell which page it was,
// without what may be secret in it. User info ("name:password@") and every query value and
// fragment are masked; scheme, host, port and path stay as they are.
//   LoggableUrl("https://me:pw@example.org/p?token=abc&x#top") == "https://***@example.org/p?token=***&x=***#***"
//   log.Info("Opened " + LoggableUrl(url));
// Text that is no address passes unchanged (the log itself escapes control characters).
#pragma once
#include <string>
#include <string_view>

namespace engine {

std::string LoggableUrl(std::string_view url);

}  // namespace engine
