/*
 * Checks the baked font's glyph metrics, distance field and kerning table as one consistent set of
 * data. The tests share the font returned by BakedFont and only read from it. Glyph quads are
 * compared with their atlas cells, and single texels are sampled through the glyphs' texture
 * coordinates.
 */
#include "render/font_atlas.h"

#include <gtest/gtest.h>

namespace {

TEST(FontAtlas, HoldsEveryPrintableAsciiGlyphInsideTheAtlas) {
  const render::FontAtlas& font = render::BakedFont();
  ASSERT_GT(font.width, 0);
  ASSERT_GT(font.height, 0);
  EXPECT_FLOAT_EQ(font.ascent - font.descent, font.bakeSize);
  for (std::uint32_t cp = 32; cp <= 126; ++cp) {
    const render::FontGlyph* g = font.Find(cp);
    ASSERT_NE(g, nullptr) << "codepoint " << cp;
    EXPECT_EQ(g->codepoint, cp);
    EXPECT_GT(g->advance, 0) << "codepoint " << cp;
    // A space has an advance but nothing to draw, so the quad and cell checks do not apply to it.
    if (cp == ' ') continue;
    EXPECT_LT(g->left, g->right) << "codepoint " << cp;
    EXPECT_LT(g->bottom, g->top) << "codepoint " << cp;
    EXPECT_GE(g->u0, 0);
    EXPECT_LE(g->u1, 1);
    EXPECT_GE(g->v0, 0);
    EXPECT_LE(g->v1, 1);
    // The padded quad and its atlas cell cover the same number of texels.
    EXPECT_NEAR((g->u1 - g->u0) * static_cast<float>(font.width), g->right - g->left, 1e-3) << "codepoint " << cp;
    EXPECT_NEAR((g->v1 - g->v0) * static_cast<float>(font.height), g->top - g->bottom, 1e-3) << "codepoint " << cp;
  }
  EXPECT_EQ(font.Find(31), nullptr);
  EXPECT_EQ(font.Find(127), nullptr);
  EXPECT_EQ(font.Find(0xE9), nullptr) << "only ASCII is baked";
}

TEST(FontAtlas, DistanceFieldIsInsideOnStrokesAndOutsideAtPadding) {
  const render::FontAtlas& font = render::BakedFont();
  const render::FontGlyph* bar = font.Find('l');
  ASSERT_NE(bar, nullptr);
  auto texel = [&](float u, float v) {
    int x = static_cast<int>(u * static_cast<float>(font.width));
    int y = static_cast<int>(v * static_cast<float>(font.height));
    // Pixels are stored row by row, one value per texel, so v picks the row and u the column.
    return font.pixels[y * font.width + x];
  };
  float midU = (bar->u0 + bar->u1) * 0.5f, midV = (bar->v0 + bar->v1) * 0.5f;
  EXPECT_GT(texel(midU, midV), 128) << "the middle of the stroke of 'l' is inside";
  // Half a texel in from u0 is the centre of the cell's first column, which is padding and not
  // stroke.
  EXPECT_LT(texel(bar->u0 + 0.5f / static_cast<float>(font.width), midV), 40) << "the padding is outside";
}

TEST(FontAtlas, KerningPairsAreLookedUpInOrder) {
  const render::FontAtlas& font = render::BakedFont();
  ASSERT_FALSE(font.kerning.empty());
  for (const render::FontKerningPair& k : font.kerning) {
    // Looking up each stored pair catches a table whose order does not suit the lookup, since some
    // pairs would then not be found.
    EXPECT_FLOAT_EQ(font.Kerning(k.first, k.second), k.adjust);
  }
  EXPECT_FLOAT_EQ(font.Kerning('H', 'H'), 0) << "a pair without kerning";
  EXPECT_LT(font.Kerning('A', 'V'), 0) << "A and V tuck into each other";
}

}  // namespace
