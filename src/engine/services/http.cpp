#include "engine/services/http.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/detail/ascii.h"
#include "engine/services/url_policy.h"

namespace engine {
namespace {

// RFC 9110 token characters: method names and header names.
bool IsTokenChar(char c) {
  static constexpr std::string_view SYMBOLS = "!#$%&'*+-.^_`|~";
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         SYMBOLS.find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  // all_of is true for empty text, so emptiness needs its own test.
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool IsHeaderValue(std::string_view text) {
  // The explicit length 3 keeps the zero byte in the search set; a view made from the bare literal
  // would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A host under .invalid is reserved never to resolve (the built-in address of an unconfigured
// build is one): asking a resolver would only wait, perhaps for as long as it never answers.
bool NeverResolves(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  const std::size_t start = scheme + 3;
  std::string_view host = url.substr(start, url.find_first_of(":/?#", start) - start);
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  static constexpr std::string_view TOP = "invalid";
  return host.size() >= TOP.size() && detail::EqualsIgnoringCase(host.substr(host.size() - TOP.size()), TOP) &&
         (host.size() == TOP.size() || host[host.size() - TOP.size() - 1] == '.');
}

}  // namespace

bool HasHeader(const HttpRequest& request, std::string_view name) {
  return std::any_of(request.headers.begin(), request.headers.end(), [&](const auto& header) {
    return detail::EqualsIgnoringCase(header.first, name);
  });
}

HttpResult::Kind ResponseKind(long status) {
  return status >= 200 && status <= 299 ? HttpResult::Kind::Success : HttpResult::Kind::HttpError;
}

std::string RequestRefusal(const HttpRequest& request) {
  if (!IsAllowedUrl(request.url)) return "refused by policy: URL not allowed";
  if (!IsToken(request.method)) return "refused by policy: invalid method";
  if (NeverResolves(request.url)) return "its host never resolves (.invalid)";
  for (const auto& [name, value] : request.headers) {
    if (!IsToken(name) || !IsHeaderValue(value)) return "refused by policy: invalid header";
  }
  return {};
}

}  // namespace engine
