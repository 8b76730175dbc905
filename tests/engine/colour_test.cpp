/*
 * Checks Color's defaults, copying and comparison, and the text form that ParseHtmlColor accepts:
 * a hash sign and exactly six hex digits, in either case. Anything else must give an empty
 * optional, not a partly read colour.
 */
#include "engine/core/colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

TEST(ColourTest, DefaultIsOpaqueWhite) { EXPECT_EQ(Color{}, (Color{1.0f, 1.0f, 1.0f, 1.0f})); }

TEST(ColourTest, WithAlphaKeepsRedGreenBlue) {
  const Color colour{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_EQ(colour.WithAlpha(0.0f), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
  EXPECT_EQ(colour.WithAlpha(1.0f), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(colour, (Color{0.2f, 0.4f, 0.6f, 0.8f}));  // the original is unchanged
}

// Each unequal colour differs from base in a single channel, so a comparison that skips one
// channel fails on exactly one line.
TEST(ColourTest, EqualityComparesEveryChannel) {
  const Color base{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(base, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_NE(base, (Color{0.9f, 0.2f, 0.3f, 0.4f}));
  EXPECT_NE(base, (Color{0.1f, 0.9f, 0.3f, 0.4f}));
  EXPECT_NE(base, (Color{0.1f, 0.2f, 0.9f, 0.4f}));
  EXPECT_NE(base, (Color{0.1f, 0.2f, 0.3f, 0.9f}));
}

TEST(ColourTest, ParsesHashAndSixHexDigits) {
  struct Case {
    std::string_view text;
    Color expected;
  };
  // Each pair of digits is a byte divided by 255: "1a" is 1 * 16 + 10 = 26, giving 26/255. Alpha
  // is 1 throughout, as the text has no digits for it.
  const Case cases[] = {
      {"#000000", {0.0f, 0.0f, 0.0f, 1.0f}},
      {"#ffffff", {1.0f, 1.0f, 1.0f, 1.0f}},
      {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"#1a2B3c", {26.0f / 255.0f, 43.0f / 255.0f, 60.0f / 255.0f, 1.0f}},
      {"#09afAF", {9.0f / 255.0f, 175.0f / 255.0f, 175.0f / 255.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseHtmlColor(c.text), std::optional<Color>(c.expected)) << c.text;
  }
}

TEST(ColourTest, RejectsEverythingElse) {
  // "#+f8000", "#-18000" and "#0x1234" have the right length but hold a sign or prefix that
  // general number parsers accept. The last literal is split because a hex escape would otherwise
  // swallow the zeros after it.
  const std::string_view cases[] = {
      "",         "#",         "ff8000",    "#ff800",   "#ff80000", "#fff",     "#ff8000ff",
      " #ff8000", "#ff8000 ",  "#gg0000",   "#ff80 0",  "#+f8000",  "#-18000",  "#0x1234",
      "##ff8000", "#ff8000\n", "red",       "#ff80g0",  "#ff800G",  "#\xff" "00000"};
  for (std::string_view text : cases) {
    EXPECT_EQ(ParseHtmlColor(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine
