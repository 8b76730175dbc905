/*
 * Looks up glyphs and kerning pairs by binary search, which relies on both spans being sorted; an
 * entry out of order could be missed.
 */
#include "render/font_atlas.h"

#include <algorithm>

namespace render {

const FontGlyph* FontAtlas::Find(std::uint32_t codepoint) const {
  auto it = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                             [](const FontGlyph& g, std::uint32_t cp) { return g.codepoint < cp; });
  // lower_bound may stop at a larger key: with 65 and 67 stored, 66 lands on 67, so equality is
  // checked.
  return it != glyphs.end() && it->codepoint == codepoint ? &*it : nullptr;
}

float FontAtlas::Kerning(std::uint32_t first, std::uint32_t second) const {
  auto it = std::lower_bound(kerning.begin(), kerning.end(), FontKerningPair{first, second, 0},
                             [](const FontKerningPair& a, const FontKerningPair& b) {
                               return a.first != b.first ? a.first < b.first : a.second < b.second;
                             });
  return it != kerning.end() && it->first == first && it->second == second ? it->adjust : 0.0f;
}

}  // namespace render
