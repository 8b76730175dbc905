/*
 * Keeps the picture as straight-alpha floats while layers are composited over each other, and
 * rounds to 8-bit RGBA only when the sprite is built, so stacked layers do not add up rounding
 * errors.
 */
#include "game/art/sprite_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixel_(2.0f / static_cast<float>(height_)),
      pixels_(static_cast<std::size_t>(width_ * height_), glm::vec4(1, 1, 1, 0)) {}

void SpriteCanvas::Blend(std::size_t index, float a, const engine::Color& color) {
  glm::vec4& dst = pixels_[index];
  const float outA = a + dst.a * (1 - a);
  // Paint calls this only with a > 0, which keeps the divisor above zero; coverage 0.5 over alpha
  // 0.5 gives 0.75.
  const glm::vec3 rgb = (glm::vec3(color.r, color.g, color.b) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
  dst = glm::vec4(rgb, outA);
}

engine::SpritePtr SpriteCanvas::Build(std::string name) const {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  sprite->width = width_;
  sprite->height = height_;
  sprite->rgba.resize(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      float v = std::clamp(pixels_[i][k], 0.0f, 1.0f);
      sprite->rgba[i * 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::lround(v * 255.0f));
    }
  }
  return sprite;
}

}  // namespace art
