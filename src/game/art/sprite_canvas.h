// A small paint surface for procedural sprites. Coordinates are centred, y up, scaled so
// that the canvas height spans -1..1 (x spans -aspect..aspect). Colours are straight (not
// premultiplied) RGBA; untouched pixels are transparent white so that filtering never
// darkens a white shape's rim.
//
//   art::SpriteCanvas c(128, 128);
//   c.Fill([](glm::vec2 p) { return art::sdf::Circle(p, {0, 0}, 0.8f); }, Palette::WHITE);
//   c.Glow([](glm::vec2 p) { return ...; }, Palette::MAGIC_GLOW, 0.2f);
//   engine::SpritePtr s = c.Build("Circle");
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/colour.h"
#include "engine/view/mesh.h"

namespace art {

class SpriteCanvas {
 public:
  using Field = std::function<float(glm::vec2)>;

  SpriteCanvas(int width, int height);

  // Paints `color` over the canvas with a per-point coverage in 0..1.
  void Paint(const Field& coverage, const engine::Color& color);
  // Paints the inside of a signed distance field with a one-pixel anti-aliased edge.
  void Fill(const Field& distance, const engine::Color& color);
  // A soft halo: full inside the shape, fading over `radius` outside it.
  void Glow(const Field& distance, const engine::Color& color, float radius);

  float PixelSize() const { return pixel_; }
  engine::SpritePtr Build(std::string name) const;

 private:
  glm::vec2 PointOf(int x, int y) const;

  int width_;
  int height_;
  float pixel_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace art
