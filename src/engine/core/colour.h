// Color: four floats r, g, b, a in 0..1, opaque white by default.
// Usage: ParseHtmlColor("#4a7f2c").value_or(Color{}); fader colour = colour.WithAlpha(0.5f).
#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // The same red, green and blue with another alpha.
  Color WithAlpha(float alpha) const;

  bool operator==(const Color&) const = default;
};

// Exactly "#rrggbb" (hexadecimal digits in either case) gives that colour, opaque; any other
// text, including "#rgb", "#rrggbbaa" and surrounding spaces, gives nullopt.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
