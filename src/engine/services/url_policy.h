// Which addresses the game may send HTTP requests to. Every HTTP backend asks this before any
// traffic: IsAllowedUrl("https://example.org/api") is true, IsAllowedUrl("http://example.org/")
// is false. Plain http is only for a service on this machine (tests, local development).
#pragma once
#include <string_view>

namespace engine {

// True for https:// with a host, and for http:// whose host is loopback: 127.0.0.0/8 in dotted
// decimal, "localhost" or [::1]. Schemes are matched without regard to case. Deliberately strict:
// anything another URL parser might read differently (user info, spaces, control characters,
// backslashes, odd ports, bad IPv6 literals) is refused rather than guessed at.
bool IsAllowedUrl(std::string_view url);

}  // namespace engine
