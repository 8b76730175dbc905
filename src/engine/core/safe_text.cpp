#include "engine/core/safe_text.h"

#include <algorithm>

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range, narrowed to rule out overlongs,
  unsigned char high = 0xbf;  // surrogates and code points above U+10FFFF
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

}  // namespace

std::string SafeText(std::string_view text, std::size_t maxBytes) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string line;
  line.reserve(std::min(text.size(), maxBytes) + 16);
  std::size_t at = 0;
  while (at < text.size() && line.size() < maxBytes) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = Utf8SequenceLength(text.substr(at));
    // U+0080..U+009F are control characters too: some terminals read U+009B as an escape.
    const bool c1 = length == 2 && c == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
    if ((length > 1 && !c1) || (length == 1 && c >= 0x20 && c != 0x7f)) {
      line.append(text.substr(at, length));
      at += length;
      continue;
    }
    for (const std::size_t end = at + std::max<std::size_t>(length, 1); at < end; ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte == '\n') {
        line += "\\n";
      } else if (byte == '\r') {
        line += "\\r";
      } else if (byte == '\t') {
        line += "\\t";
      } else {
        line += "\\x";
        line += HEX[byte >> 4];
        line += HEX[byte & 0xf];
      }
    }
  }
  if (at < text.size()) line += "... [" + std::to_string(text.size() - at) + " more bytes]";
  return line;
}

}  // namespace engine
