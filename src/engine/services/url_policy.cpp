/*
 * Decides which URLs may be used: https to any well-formed host, plain http only to this machine.
 * IsAllowedUrl checks the characters and the scheme, cuts out the authority and passes it to
 * ParseHostIsLoopback, which validates host and port and reports whether the host is loopback.
 */
#include "engine/services/url_policy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/detail/ascii.h"

namespace engine {
namespace {

// Leaves out spaces, control characters and non-ASCII bytes. A backslash is refused because some
// URL parsers read it as '/', and would see another host.
bool IsPlainUrlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7f && c != '\\';
}

bool IsHostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         detail::EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Empty, or ':' followed by a decimal port in 1..65535.
bool IsValidPortSuffix(std::string_view suffix) {
  if (suffix.empty()) return true;
  // At most a colon and five digits, so the number always fits an int.
  if (suffix[0] != ':' || suffix.size() < 2 || suffix.size() > 6) return false;
  int port = 0;
  const char* end = suffix.data() + suffix.size();
  const auto [stop, error] = std::from_chars(suffix.data() + 1, end, port);
  // Requiring stop == end refuses ":80x"; the range refuses ":0" and ":-1", which from_chars can
  // parse.
  return error == std::errc() && stop == end && port >= 1 && port <= 65535;
}

// Whether the host of an authority ("host", "host:port", "[v6]:port") is this machine; none
// when it is malformed. '@' is no host character, so user info ("a@host") is malformed too.
std::optional<bool> ParseHostIsLoopback(std::string_view authority) {
  bool loopback = false;
  std::string_view portSuffix;
  if (!authority.empty() && authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    in6_addr address;
    // inet_pton needs a zero-terminated string, hence the copy. For "[::1]:8080" it gets "::1",
    // and ":8080" is left as the port suffix.
    if (inet_pton(AF_INET6, std::string(authority.substr(1, close - 1)).c_str(), &address) != 1) {
      return std::nullopt;
    }
    loopback = IN6_IS_ADDR_LOOPBACK(&address);
    portSuffix = authority.substr(close + 1);
  } else {
    const std::size_t colon = authority.find(':');
    const std::string_view name = authority.substr(0, colon);
    // An unbracketed "::1" has an empty name before its first colon and is refused here.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsHostNameChar)) {
      return std::nullopt;
    }
    // Only strict dotted decimal counts as an address: "127.1" or "0x7f.0.0.1" are names here.
    in_addr address;
    // The whole 127.x.x.x block counts as loopback. The address is in network byte order, so ntohl
    // must come before the shift that isolates the first number.
    loopback = detail::EqualsIgnoringCase(name, "localhost") ||
               (inet_pton(AF_INET, std::string(name).c_str(), &address) == 1 &&
                ntohl(address.s_addr) >> 24 == 127);
    portSuffix = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
  }
  if (!IsValidPortSuffix(portSuffix)) return std::nullopt;
  return loopback;
}

}  // namespace

bool IsAllowedUrl(std::string_view url) {
  static constexpr std::string_view HTTPS = "https://";
  static constexpr std::string_view HTTP = "http://";
  if (!std::all_of(url.begin(), url.end(), IsPlainUrlChar)) return false;
  const bool secure = StartsWithNoCase(url, HTTPS);
  if (!secure && !StartsWithNoCase(url, HTTP)) return false;
  const std::string_view rest = url.substr(secure ? HTTPS.size() : HTTP.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::optional<bool> loopback = ParseHostIsLoopback(authority);
  // A malformed host is refused under https too.
  return loopback.has_value() && (secure || *loopback);
}

}  // namespace engine
