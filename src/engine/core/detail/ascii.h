// ASCII-only text helpers for protocol text (schemes, host names, header names), where the
// C locale's rules are the right ones and no Unicode folding may apply.
#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::detail {

inline char LowerAscii(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

}  // namespace engine::detail
