/*
 * Decides whether an address may be opened and gives the reason when it may not. OpenRefusal
 * checks the form of every address first, then holds those from outside to the stricter rule.
 */
#include "platform/shared/openable_url.h"

#include <algorithm>
#include <cctype>

#include "engine/services/url_policy.h"

namespace platform {

namespace {

bool IsSchemeChar(char c) {
  // The cast matters: isalnum is undefined for negative values, which bytes above 0x7f can be as
  // char.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

bool IsControlChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

bool IsWellFormed(std::string_view url) {
  const std::size_t colon = url.find(':');
  // The colon test comes first and guards url[0], since an empty address has no colon. ":x" fails
  // on its first character.
  if (colon == std::string_view::npos || std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
    return false;
  }
  const std::string_view scheme = url.substr(0, colon);
  return std::all_of(scheme.begin(), scheme.end(), IsSchemeChar) &&
         std::none_of(url.begin(), url.end(), IsControlChar);
}

}  // namespace

std::string OpenRefusal(std::string_view url, engine::UrlSource source) {
  if (!IsWellFormed(url)) return NOT_A_URL;
  if (source == engine::UrlSource::Outside && !engine::IsAllowedUrl(url)) return NOT_HTTPS;
  return "";
}

}  // namespace platform
