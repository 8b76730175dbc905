// Colours as four floats in 0..1.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  // The same red, green and blue with another alpha.
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// "#rrggbb" (either case) to an opaque colour; anything else gives nothing.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
