/*
 * Parses HTML colour text into float channels, rejecting the whole text at the first bad digit.
 */
#include "engine/core/colour.h"

namespace engine {

namespace {

// -1 for anything that is not a hexadecimal digit.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::WithAlpha(float alpha) const { return {r, g, b, alpha}; }

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // The length test comes first, so the indexes up to 6 used below are valid.
  if (text.size() != 7 || text[0] != '#') {
    return std::nullopt;
  }
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigitValue(text[1 + 2 * i]);
    const int low = HexDigitValue(text[2 + 2 * i]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    // Dividing by 255 maps ff to exactly 1; 4a is 4 * 16 + 10 = 74, about 0.29.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace engine
