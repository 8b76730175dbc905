// An axis-aligned rectangle: UI layout in canvas units, hit areas in screen pixels.
//
//   engine::Rect r{{0, 0}, {100, 50}};
//   if (r.Contains(point)) ...
#pragma once
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so a point on the border of two touching rects hits both.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
