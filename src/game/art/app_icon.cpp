#include "game/art/app_icon.h"

#include <algorithm>

#include "game/art/palette.h"
#include "game/art/sdf.h"
#include "game/art/sprite_canvas.h"

namespace art {

namespace {

// Masks of installed apps keep at least a centred circle of 80% of the icon's width.
constexpr float MASK_SAFE_SCALE = 0.8f;
constexpr float ROUNDED_HALF = 0.94f;
constexpr float ROUNDED_CORNER = 0.34f;

// The road: a quarter turn from the bottom edge to the right one, as a curved piece lies.
constexpr glm::vec2 ROAD_CENTRE{1.0f, -1.0f};
constexpr float ROAD_RADIUS = 1.0f;
constexpr float ROAD_HALF_WIDTH = 0.2f;
constexpr float ROAD_KERB = 0.06f;

constexpr glm::vec2 TREE_AT{-0.34f, 0.2f};

// Straight on past both edges, so no mask shows its ends.
float Road(glm::vec2 p) {
  float d = sdf::Arc(p, ROAD_CENTRE, ROAD_RADIUS, 90.0f, 180.0f);
  d = std::min(d, sdf::Segment(p, ROAD_CENTRE + glm::vec2(-ROAD_RADIUS, 0), ROAD_CENTRE + glm::vec2(-ROAD_RADIUS, -1)));
  d = std::min(d, sdf::Segment(p, ROAD_CENTRE + glm::vec2(0, ROAD_RADIUS), ROAD_CENTRE + glm::vec2(1, ROAD_RADIUS)));
  return d - ROAD_HALF_WIDTH;
}

// A flat ellipse at the trunk's foot (a squashed circle's distance, close enough for a shadow).
float Shadow(glm::vec2 p) {
  const glm::vec2 foot = TREE_AT + glm::vec2(0.04f, -0.63f);
  const float squash = 3;
  return sdf::Circle({p.x, foot.y + (p.y - foot.y) * squash}, foot, 0.3f) / squash;
}

float Canopy(glm::vec2 p) {
  float d = sdf::Circle(p, TREE_AT + glm::vec2(0, 0.16f), 0.36f);
  d = std::min(d, sdf::Circle(p, TREE_AT + glm::vec2(-0.26f, -0.06f), 0.25f));
  return std::min(d, sdf::Circle(p, TREE_AT + glm::vec2(0.26f, -0.06f), 0.25f));
}

// The icon's ground: a rounded square, or everything.
float Ground(glm::vec2 p, bool rounded) {
  return rounded ? sdf::Box(p, {0, 0}, {ROUNDED_HALF, ROUNDED_HALF}, ROUNDED_CORNER) : -1.0f;
}

}  // namespace

engine::SpritePtr AppIconSprite(int size, IconShape shape) {
  SpriteCanvas canvas(size, size);
  const bool rounded = shape == IconShape::Rounded;
  // The picture is drawn in its own units (-1..1 across) and shrunk into the mask's circle.
  const float scale = rounded ? 1.0f : MASK_SAFE_SCALE;
  const float px = canvas.PixelSize();
  const auto inside = [&](glm::vec2 p) { return std::clamp(0.5f - Ground(p, rounded) / px, 0.0f, 1.0f); };
  const auto fill = [&](auto distance, const engine::Color& color) {
    canvas.Paint([&](glm::vec2 p) { return std::min(inside(p), 0.5f - distance(p / scale) * scale / px); }, color);
  };
  canvas.Paint(inside, Palette::GRASS);
  // Light from above: the moss brightens towards the top.
  canvas.Paint([&](glm::vec2 p) { return inside(p) * std::clamp(0.5f + p.y * 0.5f, 0.0f, 1.0f) * 0.8f; },
               Palette::GRASS_LIGHT);
  fill([](glm::vec2 q) { return Road(q) - ROAD_KERB; }, Palette::PATH_WALL);
  fill(Road, Palette::PATH);
  fill(Shadow, Palette::GRASS_DARK.WithAlpha(0.7f));
  fill([](glm::vec2 q) { return sdf::Box(q, TREE_AT + glm::vec2(0, -0.42f), {0.07f, 0.22f}, 0.03f); }, Palette::BARK);
  fill(Canopy, Palette::LEAF_DARK);
  fill([](glm::vec2 q) { return Canopy(q + glm::vec2(0.05f, -0.06f)) + 0.05f; }, Palette::LEAF);
  fill([](glm::vec2 q) { return sdf::Circle(q, TREE_AT + glm::vec2(-0.08f, 0.3f), 0.13f); }, Palette::LEAF_LIGHT);
  // The forest spirit's light above the road.
  const glm::vec2 spirit(0.5f, 0.52f);
  canvas.Glow([&](glm::vec2 p) { return sdf::Circle(p / scale, spirit, 0.07f) * scale; }, Palette::MAGIC_GLOW,
              0.18f * scale);
  fill([spirit](glm::vec2 q) { return sdf::Circle(q, spirit, 0.07f); }, Palette::WHITE);
  return canvas.Build(rounded ? "AppIcon" : "AppIconFullBleed");
}

}  // namespace art
