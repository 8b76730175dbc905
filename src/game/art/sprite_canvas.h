// A small paint surface for procedural sprites. Coordinates are centred, y up, scaled so
// that the canvas height spans -1..1 (x spans -aspect..aspect). Colours are straight (not
// premultiplied) RGBA; untouched pixels are transparent white so that filtering never
// darkens a white shape's rim.
//
//   art::SpriteCanvas c(128, 128);
//   c.Fill([](glm::vec2 p) { return art::sdf::Circle(p, {0, 0}, 0.8f); }, Palette::WHITE);
//   c.Glow([](glm::vec2 p) { return ...; }, Palette::MAGIC_GLOW, 0.2f);
//   engine::SpritePtr s = c.Build("Circle");
// The fields are templates, not std::function: they run once per pixel and inline.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/colour.h"
#include "engine/view/mesh.h"

namespace art {

class SpriteCanvas {
 public:
  SpriteCanvas(int width, int height);

  // Paints `color` over the canvas with a per-point coverage in 0..1: float(glm::vec2).
  template <class Coverage>
  void Paint(const Coverage& coverage, const engine::Color& color) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const float a = std::clamp(coverage(PointOf(x, y)), 0.0f, 1.0f) * color.a;
        if (a > 0) Blend(static_cast<std::size_t>(y * width_ + x), a, color);
      }
    }
  }
  // Paints the inside of a signed distance field with a one-pixel anti-aliased edge.
  template <class Distance>
  void Fill(const Distance& distance, const engine::Color& color) {
    const float px = pixel_;
    Paint([&](glm::vec2 p) { return 0.5f - distance(p) / px; }, color);
  }
  // A soft halo: full inside the shape, fading over `radius` outside it.
  template <class Distance>
  void Glow(const Distance& distance, const engine::Color& color, float radius) {
    Paint(
        [&](glm::vec2 p) {
          const float d = std::max(0.0f, distance(p)) / radius;
          return std::exp(-d * d * 2.5f) * std::clamp(1.0f - d, 0.0f, 1.0f);
        },
        color);
  }

  float PixelSize() const { return pixel_; }
  engine::SpritePtr Build(std::string name) const;

 private:
  // Pixel centres; row 0 is the top.
  glm::vec2 PointOf(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f - static_cast<float>(width_) * 0.5f) * pixel_,
            (static_cast<float>(height_) * 0.5f - static_cast<float>(y) - 0.5f) * pixel_};
  }
  // Lays `color` at coverage a over the pixel at `index`.
  void Blend(std::size_t index, float a, const engine::Color& color);

  int width_;
  int height_;
  float pixel_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace art
