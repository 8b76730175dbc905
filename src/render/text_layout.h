// Places the glyphs of a text from the baked font inside a box: lines split at '\n', each
// aligned left, centred or right, the block centred vertically on the capital height (so a
// caption sits in the optical middle of its button). Text that does not fit runs over.
//
//   render::TextLayout layout;
//   layout.Layout(render::BakedFont(), "Play", 64, engine::Text::Align::Center, rect);
//   for (const auto& g : layout.Glyphs()) ...   // quads in the box's units, y up
#pragma once
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/rect.h"
#include "engine/ui/ui_components.h"
#include "render/font_atlas.h"

namespace render {

class TextLayout {
 public:
  // Shown for a codepoint the atlas lacks.
  static constexpr std::uint32_t REPLACEMENT = '?';
  // Baseline to baseline, in font sizes.
  static constexpr float LINE_SPACING = 1.15f;

  struct Glyph {
    glm::vec2 min{0};  // quad corners in box units, padding of the distance field included
    glm::vec2 max{0};
    glm::vec2 uvTopLeft{0};
    glm::vec2 uvBottomRight{0};
  };

  // `size` is the font's pixel height (ascent - descent) in box units. Reuses its storage.
  void Layout(const FontAtlas& font, std::string_view utf8, float size, engine::Text::Align align,
              const engine::Rect& box);
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }

  // Pen advance of one line of text at this size, kerning included.
  static float LineWidth(const FontAtlas& font, std::string_view utf8Line, float size);

 private:
  std::vector<Glyph> glyphs_;
};

}  // namespace render
