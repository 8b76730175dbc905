// The art kit's named colours: a calm forest in warm light over the pale yellow background.
// Meshes bake these into their vertices; scenes may use them as material or sprite colours.
//
//   engine::Color c = art::Palette::GRASS;
//   engine::Color darker = art::Palette::Shade(c, 0.8f);
#pragma once
#include <cstdint>

#include "engine/core/colour.h"

namespace art {

// 0xRRGGBB to an opaque colour, at compile time.
constexpr engine::Color HexColor(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

class Palette {
 public:
  // Red, green and blue times `factor`, clamped to 1; alpha kept.
  static constexpr engine::Color Shade(const engine::Color& c, float factor) {
    auto clamp = [](float v) { return v > 1.0f ? 1.0f : (v < 0.0f ? 0.0f : v); };
    return {clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor), c.a};
  }
  // Straight mix from `a` (t = 0) to `b` (t = 1).
  static constexpr engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }

  static constexpr engine::Color BACKGROUND = HexColor(0xf5e9a9);
  static constexpr engine::Color WHITE = HexColor(0xffffff);

  // Ground
  static constexpr engine::Color GRASS_LIGHT = HexColor(0xa4c163);
  static constexpr engine::Color GRASS = HexColor(0x8db358);
  static constexpr engine::Color GRASS_DARK = HexColor(0x6f9a48);
  static constexpr engine::Color MOSS = HexColor(0x7c9f4c);
  static constexpr engine::Color PATH = HexColor(0xd9b57c);
  static constexpr engine::Color PATH_WALL = HexColor(0xb58d5c);
  static constexpr engine::Color SOIL = HexColor(0x98704c);
  static constexpr engine::Color SOIL_DARK = HexColor(0x7a583d);

  // Wood and leaves
  static constexpr engine::Color BARK = HexColor(0x7d5c45);
  static constexpr engine::Color BARK_DARK = HexColor(0x5e4535);
  static constexpr engine::Color DEAD_WOOD = HexColor(0x8e7866);
  static constexpr engine::Color LEAF_LIGHT = HexColor(0xb3d975);
  static constexpr engine::Color LEAF = HexColor(0x86c25e);
  static constexpr engine::Color LEAF_DARK = HexColor(0x5c9a4e);
  static constexpr engine::Color PINE = HexColor(0x6aa85e);
  static constexpr engine::Color BLOSSOM = HexColor(0xf4c7cf);
  static constexpr engine::Color FLOWER = HexColor(0xfff2c2);

  // Stone
  static constexpr engine::Color STONE_LIGHT = HexColor(0xc9c7be);
  static constexpr engine::Color STONE = HexColor(0xa7a59d);
  static constexpr engine::Color STONE_DARK = HexColor(0x817f79);

  // Magic accents and markers
  static constexpr engine::Color MAGIC = HexColor(0x7fa7c9);
  static constexpr engine::Color MAGIC_GLOW = HexColor(0xc4e4f5);
  static constexpr engine::Color SELECTOR = HexColor(0xfff4cf);
  static constexpr engine::Color SELECTOR_GOLD = HexColor(0xf2c75c);
  static constexpr engine::Color INVALID = HexColor(0xe0584f);
  static constexpr engine::Color INVALID_DARK = HexColor(0xb8413b);
  static constexpr engine::Color MARKER = HexColor(0xc8b278);

  // Creatures
  static constexpr engine::Color SPIRIT = HexColor(0xe4efcf);
  static constexpr engine::Color SPIRIT_SHADE = HexColor(0xbcd6a3);
  static constexpr engine::Color SPIRIT_EYE = HexColor(0x3b4046);
  static constexpr engine::Color SPIRIT_CHEEK = HexColor(0xf2b6a8);
  static constexpr engine::Color WING = HexColor(0xeaf8ff);  // bright: side-lit wings read grey
  static constexpr engine::Color BIRD = HexColor(0x5f6d7c);
  static constexpr engine::Color BIRD_BELLY = HexColor(0xd8d2c4);
  static constexpr engine::Color BEAK = HexColor(0xe0a14a);
};

}  // namespace art
