/*
 * Turns UTF-8 text into positioned glyph quads. Layout splits the text into lines and walks each
 * one twice with WalkLine: once through LineWidth to learn the width that alignment needs, once to
 * place the quads. Since both walks share the same decoding, kerning and fallback glyph, the
 * measured width matches what is placed.
 */
#include "render/text_layout.h"

#include <algorithm>

namespace render {

namespace {

// Decodes one UTF-8 sequence at text[i], moving i past it; a broken sequence reads as one
// replacement character.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  // The lead byte tells how many bytes follow; -1 marks a stray continuation byte, 0x80 to 0xBF.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return TextLayout::REPLACEMENT;
  // Keeps the payload bits of the lead. For E2 82 AC, extra is 2 and the mask 0x0F, so cp goes
  // 0x2, 0x82, 0x20AC.
  std::uint32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it is decoded afresh: C3 followed by 'A' reads as '?'
    // and then 'A'.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return TextLayout::REPLACEMENT;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

const FontGlyph* GlyphOf(const FontAtlas& font, std::uint32_t cp) {
  const FontGlyph* g = font.Find(cp);
  return g ? g : font.Find(TextLayout::REPLACEMENT);
}

// Walks one line, calling place(glyph, penX) for each glyph with its pen position.
template <class Place>
float WalkLine(const FontAtlas& font, std::string_view line, float scale, Place place) {
  float pen = 0;
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < line.size();) {
    const FontGlyph* g = GlyphOf(font, NextCodepoint(line, i));
    // Reached when the font lacks both the glyph and '?': the character takes no space, and
    // kerning carries on from the glyph before it.
    if (!g) continue;
    if (previous) pen += font.Kerning(previous, g->codepoint) * scale;
    place(*g, pen);
    pen += g->advance * scale;
    previous = g->codepoint;
  }
  return pen;
}

}  // namespace

float TextLayout::LineWidth(const FontAtlas& font, std::string_view utf8Line, float size) {
  return WalkLine(font, utf8Line, size / font.bakeSize, [](const FontGlyph&, float) {});
}

void TextLayout::Layout(const FontAtlas& font, std::string_view utf8, float size, engine::Text::Align align,
                        const engine::Rect& box) {
  glyphs_.clear();
  if (utf8.empty() || size <= 0 || font.bakeSize <= 0) return;
  float scale = size / font.bakeSize;
  const FontGlyph* capital = font.Find('H');
  // The glyph's top includes the distance field's padding, which is taken off to get the visible
  // height of the letter.
  float capHeight = capital ? (capital->top - font.distanceRange) * scale : font.ascent * scale * 0.7f;
  int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
  float lineStep = size * LINE_SPACING;
  float centreY = (box.min.y + box.max.y) * 0.5f;
  // Finds the first baseline, with y up. Three lines with a step of 10 and capitals 8 high around
  // centre 50 give 50 + 10 - 4 = 56, then 46 and 36.
  float baseline = centreY + lineStep * static_cast<float>(lines - 1) * 0.5f - capHeight * 0.5f;

  // The comparison is <= so that text ending in '\n' still gets its empty last line, as counted in
  // lines; start then passes the size and the loop ends.
  for (std::size_t start = 0; start <= utf8.size();) {
    std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    std::string_view line = utf8.substr(start, end - start);
    float width = LineWidth(font, line, size);
    float x = box.min.x;
    if (align == engine::Text::Align::Center) x = (box.min.x + box.max.x - width) * 0.5f;
    if (align == engine::Text::Align::Right) x = box.max.x - width;
    WalkLine(font, line, scale, [&](const FontGlyph& g, float pen) {
      if (g.right <= g.left) return;  // a space: advance only
      glyphs_.push_back({{x + pen + g.left * scale, baseline + g.bottom * scale},
                         {x + pen + g.right * scale, baseline + g.top * scale},
                         {g.u0, g.v0},
                         {g.u1, g.v1}});
    });
    baseline -= lineStep;
    start = end + 1;
  }
}

}  // namespace render
