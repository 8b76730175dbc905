/*
 * Rebuilds an address piece by piece for display. LoggableUrl splits off the scheme and authority
 * when there are any, then cuts the rest into path, query and fragment, and copies or masks each
 * part.
 */
#include "engine/services/loggable_url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view MASK = "***";

bool IsScheme(std::string_view text) {
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0 &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
         });
}

// "a=1&b" -> "a=***&b=***": the names say what the link carries, the values may be tokens.
std::string MaskQuery(std::string_view query) {
  std::string masked;
  std::size_t start = 0;
  while (start < query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    if (!masked.empty()) masked += '&';
    // A pair without '=' is kept whole as a name, so "x" becomes "x=***".
    masked += pair.substr(0, pair.find('='));
    masked += '=';
    masked += MASK;
    start = end + 1;
  }
  return masked;
}

}  // namespace

std::string LoggableUrl(std::string_view url) {
  std::string shown;
  std::string_view rest = url;
  const std::size_t colon = url.find(':');
  if (colon != std::string_view::npos && IsScheme(url.substr(0, colon)) && url.substr(colon, 3) == "://") {
    const std::size_t hostStart = colon + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const std::string_view authority = url.substr(hostStart, authorityEnd - hostStart);
    // The last '@' ends the user info, so in "me:p@w@host" the whole of "me:p@w" is masked.
    const std::size_t at = authority.rfind('@');
    shown = url.substr(0, hostStart);
    if (at != std::string_view::npos) shown += std::string(MASK) + "@";
    shown += authority.substr(at == std::string_view::npos ? 0 : at + 1);
    rest = url.substr(authorityEnd);
  }
  // The fragment is found first, because a '?' after '#' belongs to it. For "/p?token=abc#top"
  // hash is 12 and question 2, which leaves "token=abc" as the query.
  const std::size_t hash = std::min(rest.find('#'), rest.size());
  const std::size_t question = std::min(rest.substr(0, hash).find('?'), hash);
  shown += rest.substr(0, question);
  if (question < hash) shown += "?" + MaskQuery(rest.substr(question + 1, hash - question - 1));
  if (hash < rest.size()) shown += "#" + std::string(MASK);
  return shown;
}

}  // namespace engine
