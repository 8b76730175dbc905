// The game's font: a signed-distance atlas of printable ASCII baked at build time from a
// Debian font (tools/font_baker.cpp writes the data into the build folder).
//
//   const render::FontAtlas& font = render::BakedFont();
//   if (const render::FontGlyph* g = font.Find('A')) pen += g->advance * (pixelSize / font.bakeSize);
//
// Metrics are pixels at bakeSize with y up from the baseline. The atlas texel value is 0.5 on
// a glyph's outline and falls to 0 `distanceRange` bake pixels outside it.
#pragma once
#include <cstdint>
#include <span>

namespace render {

struct FontGlyph {
  std::uint32_t codepoint = 0;
  float advance = 0;                        // pen movement after this glyph
  float left = 0, bottom = 0, right = 0, top = 0;  // quad around the pen point, padding included
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;     // atlas coordinates of left-top and right-bottom
};

struct FontKerningPair {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  float adjust = 0;  // added to the first glyph's advance when the second follows
};

struct FontAtlas {
  float bakeSize = 0;  // pixel height (ascent - descent) the metrics are given at
  float ascent = 0;
  float descent = 0;   // negative: below the baseline
  float lineGap = 0;
  float distanceRange = 0;
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;  // width * height bytes, top row first
  std::span<const FontGlyph> glyphs;        // sorted by codepoint
  std::span<const FontKerningPair> kerning; // sorted by (first, second)

  float LineHeight() const { return ascent - descent + lineGap; }
  // The glyph of a codepoint, or nothing when the atlas lacks it.
  const FontGlyph* Find(std::uint32_t codepoint) const;
  float Kerning(std::uint32_t first, std::uint32_t second) const;
};

// The atlas linked into the renderer (generated source).
const FontAtlas& BakedFont();

}  // namespace render
