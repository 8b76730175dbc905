/*
 * Checks text layout against the metrics of the baked font, so expected positions are worked out
 * from bearings, advances and padding instead of fixed numbers. Metrics are in units of the baked
 * size and are multiplied by size / bakeSize before being compared with laid-out quads. The cases
 * cover horizontal alignment, vertical centring and line stacking, scaling with kerning, and the
 * replacement glyph for characters that cannot be shown.
 */
#include "render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Align = engine::Text::Align;

// The bounds start reversed so the first glyph replaces both; with no glyphs minX stays above
// maxX.
struct Extent {
  float minX = 1e9f, maxX = -1e9f;
};

// Horizontal ink extent without the distance field's padding.
Extent InkExtent(const render::TextLayout& layout, float size) {
  float pad = render::BakedFont().distanceRange * size / render::BakedFont().bakeSize;
  Extent e;
  for (const auto& g : layout.Glyphs()) {
    e.minX = std::min(e.minX, g.min.x + pad);
    e.maxX = std::max(e.maxX, g.max.x - pad);
  }
  return e;
}

TEST(TextLayout, AlignsEachLineInsideTheBox) {
  const auto& font = render::BakedFont();
  engine::Rect box{{100, 200}, {900, 400}};
  float size = 64;
  float width = render::TextLayout::LineWidth(font, "Level 12", size);
  ASSERT_GT(width, 0);
  ASSERT_LT(width, box.Size().x);
  struct Case {
    Align align;
    float penStart;
  } cases[] = {
      {Align::Left, box.min.x},
      {Align::Center, box.Center().x - width * 0.5f},
      {Align::Right, box.max.x - width},
  };
  const render::FontGlyph* l = font.Find('L');
  float scale = size / font.bakeSize;
  for (const Case& c : cases) {
    render::TextLayout layout;
    layout.Layout(font, "Level 12", size, c.align, box);
    ASSERT_EQ(layout.Glyphs().size(), 7u) << "the space has no quad";
    // A quad starts at the glyph's left bearing, not at the pen, hence the added offset.
    EXPECT_NEAR(layout.Glyphs()[0].min.x, c.penStart + l->left * scale, 1e-3) << static_cast<int>(c.align);
  }
}

TEST(TextLayout, CentresCapitalsVerticallyAndStacksLinesDownwards) {
  const auto& font = render::BakedFont();
  engine::Rect box{{0, 0}, {1000, 300}};
  float size = 80;
  float scale = size / font.bakeSize;
  const render::FontGlyph* h = font.Find('H');
  render::TextLayout layout;
  layout.Layout(font, "H", size, Align::Center, box);
  ASSERT_EQ(layout.Glyphs().size(), 1u);
  // A copy, because the same layout is filled again below and these values are compared with the
  // new ones.
  const render::TextLayout::Glyph g = layout.Glyphs()[0];
  // The quad's bottom is the baseline plus the scaled bottom offset; taking that offset away gives
  // the baseline back.
  float baseline = g.min.y - h->bottom * scale;
  // Taking distanceRange off top leaves the edge of the ink instead of that of the padded quad.
  float capTop = baseline + (h->top - font.distanceRange) * scale;
  EXPECT_NEAR((baseline + capTop) * 0.5f, box.Center().y, 0.5f);

  layout.Layout(font, "H\nH", size, Align::Center, box);
  ASSERT_EQ(layout.Glyphs().size(), 2u);
  const auto& first = layout.Glyphs()[0];
  const auto& second = layout.Glyphs()[1];
  EXPECT_NEAR(first.min.y - second.min.y, size * render::TextLayout::LINE_SPACING, 1e-3) << "second line below";
  float blockCentre = (first.min.y + first.max.y + second.min.y + second.max.y) * 0.25f;
  EXPECT_NEAR(blockCentre, (g.min.y + g.max.y) * 0.5f, 0.5f) << "the block stays centred";
}

TEST(TextLayout, ScalesWithSizeAndKernsPairs) {
  const auto& font = render::BakedFont();
  float small = render::TextLayout::LineWidth(font, "WAVE", 40);
  float big = render::TextLayout::LineWidth(font, "WAVE", 80);
  EXPECT_NEAR(big, small * 2, 1e-3);
  float advances = 0;
  for (char c : std::string("AV")) advances += font.Find(static_cast<std::uint32_t>(c))->advance;
  // At the baked size the scale is 1, so the unscaled advances can be compared directly.
  EXPECT_LT(render::TextLayout::LineWidth(font, "AV", font.bakeSize), advances) << "kerning pulls A and V together";

  render::TextLayout layout;
  engine::Rect box{{0, 0}, {2000, 200}};
  layout.Layout(font, "WAVE", 40, Align::Left, box);
  Extent a = InkExtent(layout, 40);
  layout.Layout(font, "WAVE", 80, Align::Left, box);
  Extent b = InkExtent(layout, 80);
  EXPECT_NEAR(b.maxX - b.minX, (a.maxX - a.minX) * 2, 1.0f);
}

TEST(TextLayout, UnknownAndBrokenCharactersShowTheReplacement) {
  const auto& font = render::BakedFont();
  const render::FontGlyph* q = font.Find(render::TextLayout::REPLACEMENT);
  glm::vec2 replacementUv(q->u0, q->v0);
  engine::Rect box{{0, 0}, {1000, 200}};
  // The \xFF literal is split because a hex escape takes in every hex digit after it, and b is
  // one.
  struct Case {
    const char* text;
    std::size_t glyphs;
    int replacementAt;  // -1: none
  } cases[] = {
      {"caf\xC3\xA9", 4, 3},  // e-acute is not baked
      {"a\xFF" "b", 3, 1},     // a stray byte
      {"a\xE2\x82", 2, 1},    // a sequence cut short
      {"ab", 2, -1},
      {"", 0, -1},
      {"   ", 0, -1},
  };
  for (const Case& c : cases) {
    render::TextLayout layout;
    layout.Layout(font, c.text, 50, Align::Left, box);
    ASSERT_EQ(layout.Glyphs().size(), c.glyphs) << c.text;
    for (std::size_t i = 0; i < c.glyphs; ++i) {
      bool replaced = layout.Glyphs()[i].uvTopLeft == replacementUv;
      // With replacementAt at -1 no index matches, so every glyph must differ from the
      // replacement.
      EXPECT_EQ(replaced, static_cast<int>(i) == c.replacementAt) << c.text << " glyph " << i;
    }
  }
}

}  // namespace
