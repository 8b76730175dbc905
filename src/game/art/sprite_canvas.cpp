#include "game/art/sprite_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixel_(2.0f / static_cast<float>(height_)),
      pixels_(static_cast<std::size_t>(width_ * height_), glm::vec4(1, 1, 1, 0)) {}

glm::vec2 SpriteCanvas::PointOf(int x, int y) const {
  // Pixel centres; row 0 is the top.
  return {(static_cast<float>(x) + 0.5f - static_cast<float>(width_) * 0.5f) * pixel_,
          (static_cast<float>(height_) * 0.5f - static_cast<float>(y) - 0.5f) * pixel_};
}

void SpriteCanvas::Paint(const Field& coverage, const engine::Color& color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float a = std::clamp(coverage(PointOf(x, y)), 0.0f, 1.0f) * color.a;
      if (a <= 0) continue;
      glm::vec4& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
      float outA = a + dst.a * (1 - a);
      glm::vec3 rgb = (glm::vec3(color.r, color.g, color.b) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
      dst = glm::vec4(rgb, outA);
    }
  }
}

void SpriteCanvas::Fill(const Field& distance, const engine::Color& color) {
  float px = pixel_;
  Paint([&](glm::vec2 p) { return 0.5f - distance(p) / px; }, color);
}

void SpriteCanvas::Glow(const Field& distance, const engine::Color& color, float radius) {
  Paint(
      [&](glm::vec2 p) {
        float d = std::max(0.0f, distance(p)) / radius;
        return std::exp(-d * d * 2.5f) * std::clamp(1.0f - d, 0.0f, 1.0f);
      },
      color);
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
