/*
 * Paints the interface's sprites: panels, a button, a circle, icons and region symbols. Icons and
 * symbols are functions from a point to a signed distance, negative inside, in the canvas's
 * centred y-up coordinates whose height spans -1 to 1. Shapes are joined with min, cut with max
 * against a negated distance, and thickened by subtracting a width. The public functions run such
 * a field through SpriteCanvas, which turns distance into coverage for each pixel, and then build
 * the sprite. Each public function has its own static cache, so a key must be unique only within
 * its function.
 */
#include "game/art/ui_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "game/art/palette.h"
#include "game/art/sdf.h"
#include "game/art/art_cache.h"
#include "game/art/sprite_canvas.h"

namespace art {

namespace {

constexpr float STROKE = 0.11f;  // half width of icon strokes

// Angles run counter-clockwise from +x as in sdf::Arc, so Polar(c, r, end) is exactly the point
// where an arc to `end` stops.
glm::vec2 Polar(glm::vec2 centre, float radius, float degrees) {
  float r = glm::radians(degrees);
  return centre + radius * glm::vec2(std::cos(r), std::sin(r));
}

// Ten corners, 36 degrees apart, alternate between the two radii: an outer tip at 90 degrees
// (straight up), an inner corner at 126, the next tip at 162.
std::vector<glm::vec2> StarCorners(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < 10; ++i) v.push_back(Polar(centre, i % 2 == 0 ? outer : inner, 90.0f + 36.0f * static_cast<float>(i)));
  return v;
}

// An arrowhead whose tip lies `length` ahead of `at` along `dir`.
float ArrowHead(glm::vec2 p, glm::vec2 at, glm::vec2 dir, float length, float halfWidth) {
  // `dir` rotated a quarter turn to the left. `dir` must have unit length, or both the head's
  // length and its width would be scaled by it.
  glm::vec2 side(-dir.y, dir.x);
  const std::array<glm::vec2, 3> tri{at + dir * length, at + side * halfWidth, at - side * halfWidth};
  // The 0.03 rounds the corners and also grows the head, so the drawn tip reaches `length` + 0.03.
  return sdf::Polygon(p, tri) - 0.03f;
}

float TurnLeft(glm::vec2 p) {
  const glm::vec2 c(0.05f, -0.05f);
  const float r = 0.52f;
  const float end = 165.0f;
  // Sweeps 225 degrees counter-clockwise, over the top, leaving the gap at the lower left for the
  // arrowhead.
  float d = sdf::Arc(p, c, r, -60.0f, end) - STROKE;
  glm::vec2 at = Polar(c, r, end);
  // The counter-clockwise direction of travel at the arc's end: the derivative of (cos, sin),
  // already of unit length as ArrowHead needs.
  glm::vec2 tangent(-std::sin(glm::radians(end)), std::cos(glm::radians(end)));
  // The head's base is set back 0.05 so that it overlaps the stroke instead of only touching it.
  return std::min(d, ArrowHead(p, at - tangent * 0.05f, tangent, 0.34f, 0.27f));
}

// A road piece as a rounded square.
float Tile(glm::vec2 p, glm::vec2 centre, float half) { return sdf::Box(p, centre, {half, half}, 0.06f); }

// A piece turning on the spot: a tile ringed by a thinner arrow than the board's turn, so the
// two pairs of controls never read alike.
float TurnPieceLeft(glm::vec2 p) {
  const glm::vec2 c(0.04f, -0.04f);
  const float r = 0.64f;
  const float end = 160.0f;
  // The ring's inner edge lies at 0.64 - 0.085 = 0.555 from the centre, while the tile's corners
  // reach at most 0.25 * 1.414 = 0.354, which keeps a clear gap between them.
  float d = sdf::Arc(p, c, r, -55.0f, end) - 0.085f;
  glm::vec2 at = Polar(c, r, end);
  glm::vec2 tangent(-std::sin(glm::radians(end)), std::cos(glm::radians(end)));
  d = std::min(d, ArrowHead(p, at - tangent * 0.04f, tangent, 0.3f, 0.23f));
  return std::min(d, Tile(p, c, 0.25f));
}

// A pencil lying from its point at the lower left up to its rubber.
float Edit(glm::vec2 p) {
  // Turns the point by 45 degrees, so the pencil can be laid out along q.x, which runs to the
  // upper right. A rotation keeps lengths, so the results are still true distances.
  const glm::vec2 q(glm::dot(p, glm::vec2(0.7071f, 0.7071f)), glm::dot(p, glm::vec2(-0.7071f, 0.7071f)));
  // Along q.x the shaft covers -0.28 to 0.52, the rubber 0.60 to 0.86, and the point ends near
  // -0.34. The gaps left between them separate the three parts in a single colour.
  float d = sdf::Box(q, {0.12f, 0}, {0.4f, 0.21f}, 0.03f);
  d = std::min(d, sdf::Box(q, {0.73f, 0}, {0.13f, 0.21f}, 0.07f));
  const std::array<glm::vec2, 3> point{glm::vec2(-0.36f, 0.21f), glm::vec2(-0.36f, -0.21f), glm::vec2(-0.82f, 0)};
  return std::min(d, sdf::Polygon(q, point) - 0.02f);
}

// Along the bottom, round on the right and back left along the top: a step taken back, not
// the restart's full circle.
float Undo(glm::vec2 p) {
  const glm::vec2 c(0.22f, -0.08f);
  const float r = 0.4f;
  // The right half circle ends at the heights c.y + r = 0.32 and c.y - r = -0.48, where the two
  // straight strokes take over.
  float d = sdf::Arc(p, c, r, -90.0f, 90.0f) - STROKE;
  d = std::min(d, sdf::Segment(p, {c.x, c.y + r}, {-0.2f, c.y + r}) - STROKE);
  d = std::min(d, sdf::Segment(p, {c.x, c.y - r}, {-0.5f, c.y - r}) - STROKE);
  return std::min(d, ArrowHead(p, {-0.28f, c.y + r}, {-1, 0}, 0.44f, 0.32f));
}

float Speaker(glm::vec2 p) {
  // The cone starts at x = -0.5, inside the box that ends at -0.46, so the two merge. The right
  // half of the canvas stays free for the waves or the cross.
  const std::array<glm::vec2, 4> cone{glm::vec2(-0.5f, 0.22f), glm::vec2(-0.12f, 0.58f), glm::vec2(-0.12f, -0.58f),
                                      glm::vec2(-0.5f, -0.22f)};
  return std::min(sdf::Box(p, {-0.62f, 0}, {0.16f, 0.22f}, 0.04f), sdf::Polygon(p, cone) - 0.03f);
}

// Right-hand variants evaluate the left-hand shape at the point mirrored in x, which keeps
// distances intact, so a change to one side carries over to the other.
float IconDistance(Icon icon, glm::vec2 p) {
  switch (icon) {
    case Icon::TurnLeft:
      return TurnLeft(p);
    case Icon::TurnRight:
      return TurnLeft({-p.x, p.y});
    case Icon::SendBack: {
      // The tile, an arrow down, and the open tray it goes back into.
      float d = Tile(p, {0, 0.5f}, 0.22f);
      d = std::min(d, sdf::Segment(p, {0, 0.14f}, {0, -0.12f}) - STROKE);
      d = std::min(d, ArrowHead(p, {0, -0.1f}, {0, -1}, 0.28f, 0.28f));
      // The three centre lines are joined first and thickened together at the end, giving the
      // tray's corners the same rounding as its ends.
      float tray = std::min(sdf::Segment(p, {-0.62f, -0.35f}, {-0.62f, -0.7f}), sdf::Segment(p, {-0.62f, -0.7f}, {0.62f, -0.7f}));
      tray = std::min(tray, sdf::Segment(p, {0.62f, -0.7f}, {0.62f, -0.35f}));
      return std::min(d, tray - 0.08f);
    }
    case Icon::Pause:
      return std::min(sdf::Box(p, {-0.28f, 0}, {0.14f, 0.6f}, 0.06f), sdf::Box(p, {0.28f, 0}, {0.14f, 0.6f}, 0.06f));
    case Icon::Play: {
      const std::array<glm::vec2, 3> tri{glm::vec2(-0.42f, 0.6f), glm::vec2(-0.42f, -0.6f), glm::vec2(0.62f, 0)};
      return sdf::Polygon(p, tri) - 0.06f;
    }
    case Icon::Home: {
      const std::array<glm::vec2, 3> roof{glm::vec2(0, 0.78f), glm::vec2(0.82f, 0.02f), glm::vec2(-0.82f, 0.02f)};
      float house = std::min(sdf::Polygon(p, roof) - 0.04f, sdf::Box(p, {0, -0.32f}, {0.52f, 0.42f}, 0.05f));
      // The chimney's foot is buried in the right roof slope, so only its top shows.
      house = std::min(house, sdf::Box(p, {0.46f, 0.5f}, {0.09f, 0.18f}, 0.02f));
      // The door is cut after the union, so no part added earlier can fill it. It reaches y =
      // -0.75, just past the walls' foot at -0.74, and so has no sill.
      return std::max(house, -sdf::Box(p, {0, -0.5f}, {0.15f, 0.25f}, 0.05f));
    }
    case Icon::Next:
      return std::min(sdf::Segment(p, {-0.62f, 0}, {0.2f, 0}) - STROKE, ArrowHead(p, {0.12f, 0}, {1, 0}, 0.52f, 0.45f));
    case Icon::Previous:
      return IconDistance(Icon::Next, {-p.x, p.y});
    case Icon::SoundOn: {
      float d = Speaker(p);
      // Both waves share one centre; with radii 0.34 and 0.64 and a half width of 0.075 they stay
      // 0.15 apart.
      d = std::min(d, sdf::Arc(p, {-0.1f, 0}, 0.34f, -45.0f, 45.0f) - 0.075f);
      return std::min(d, sdf::Arc(p, {-0.1f, 0}, 0.64f, -45.0f, 45.0f) - 0.075f);
    }
    case Icon::SoundOff: {
      float d = Speaker(p);
      d = std::min(d, sdf::Segment(p, {0.2f, 0.26f}, {0.72f, -0.26f}) - 0.085f);
      return std::min(d, sdf::Segment(p, {0.2f, -0.26f}, {0.72f, 0.26f}) - 0.085f);
    }
    case Icon::Star: {
      // The top tip is 0.86 above the star's centre but the lower tips only 0.86 * sin(54°) = 0.70
      // below it; moving the centre down 0.04 evens this out a little.
      std::vector<glm::vec2> star = StarCorners({0, -0.04f}, 0.86f, 0.38f);
      return sdf::Polygon(p, star) - 0.03f;
    }
    case Icon::Lock: {
      float body = sdf::Box(p, {0, -0.28f}, {0.56f, 0.44f}, 0.1f);
      float shackle = sdf::Arc(p, {0, 0.2f}, 0.33f, 0.0f, 180.0f) - 0.1f;
      // The legs run down to y = -0.05, below the body's top edge at 0.16, so shackle and body
      // join without a seam.
      shackle = std::min(shackle, sdf::Segment(p, {0.33f, 0.2f}, {0.33f, -0.05f}) - 0.1f);
      shackle = std::min(shackle, sdf::Segment(p, {-0.33f, 0.2f}, {-0.33f, -0.05f}) - 0.1f);
      float keyhole = std::min(sdf::Circle(p, {0, -0.2f}, 0.11f), sdf::Box(p, {0, -0.38f}, {0.05f, 0.15f}, 0.02f));
      return std::min(std::max(body, -keyhole), shackle);
    }
    case Icon::Close:
      return std::min(sdf::Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}), sdf::Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f})) -
             0.13f;
    case Icon::Menu: {
      // A corner radius equal to the half height makes the bar's ends half circles.
      float d = sdf::Box(p, {0, 0.46f}, {0.66f, 0.1f}, 0.1f);
      d = std::min(d, sdf::Box(p, {0, 0}, {0.66f, 0.1f}, 0.1f));
      return std::min(d, sdf::Box(p, {0, -0.46f}, {0.66f, 0.1f}, 0.1f));
    }
    case Icon::Privacy: {
      const std::array<glm::vec2, 8> shield{glm::vec2(0, 0.82f),    glm::vec2(0.66f, 0.58f), glm::vec2(0.64f, 0.05f),
                                            glm::vec2(0.45f, -0.4f), glm::vec2(0, -0.82f),   glm::vec2(-0.45f, -0.4f),
                                            glm::vec2(-0.64f, 0.05f), glm::vec2(-0.66f, 0.58f)};
      float check = std::min(sdf::Segment(p, {-0.3f, 0.02f}, {-0.06f, -0.24f}), sdf::Segment(p, {-0.06f, -0.24f}, {0.32f, 0.3f})) -
                    0.09f;
      // The tick is a hole: the sprite has one colour, so the mark shows as transparency.
      return std::max(sdf::Polygon(p, shield) - 0.04f, -check);
    }
    case Icon::Restart: {
      // Nearly a full circle, its arrow pointing back round to where it started.
      const glm::vec2 c(0, -0.02f);
      const float r = 0.5f;
      const float end = 60.0f;
      // Runs from 110 to 420 degrees, a sweep of 310. Adding 360 to the end keeps it above the
      // start; 420 is the same point as 60, and the head points into the 50-degree gap.
      float d = sdf::Arc(p, c, r, end + 50.0f, end + 360.0f) - STROKE;
      glm::vec2 at = Polar(c, r, end + 360.0f);
      glm::vec2 tangent(-std::sin(glm::radians(end)), std::cos(glm::radians(end)));
      return std::min(d, ArrowHead(p, at - tangent * 0.05f, tangent, 0.34f, 0.27f));
    }
    case Icon::Hint: {
      // A light bulb: the glass, its neck and two bands of the screw.
      float d = sdf::Circle(p, {0, 0.2f}, 0.46f);
      // The neck's top corners at (±0.3, -0.12) lie just inside the glass, so the outline has no
      // notch there.
      const std::array<glm::vec2, 4> neck{glm::vec2(-0.3f, -0.12f), glm::vec2(0.3f, -0.12f), glm::vec2(0.2f, -0.4f),
                                          glm::vec2(-0.2f, -0.4f)};
      d = std::min(d, sdf::Polygon(p, neck) - 0.02f);
      d = std::min(d, sdf::Box(p, {0, -0.52f}, {0.21f, 0.06f}, 0.04f));
      return std::min(d, sdf::Box(p, {0, -0.7f}, {0.15f, 0.06f}, 0.04f));
    }
    case Icon::TurnPieceLeft:
      return TurnPieceLeft(p);
    case Icon::TurnPieceRight:
      return TurnPieceLeft({-p.x, p.y});
    case Icon::Edit:
      return Edit(p);
    case Icon::Undo:
      return Undo(p);
    case Icon::Rate: {
      const std::array<glm::vec2, 3> tail{glm::vec2(-0.4f, -0.3f), glm::vec2(-0.02f, -0.3f), glm::vec2(-0.5f, -0.82f)};
      float bubble = std::min(sdf::Box(p, {0, 0.14f}, {0.8f, 0.56f}, 0.26f), sdf::Polygon(p, tail) - 0.02f);
      std::vector<glm::vec2> star = StarCorners({0, 0.12f}, 0.4f, 0.18f);
      // The star is taken out of the finished bubble, tail included.
      return std::max(bubble, -(sdf::Polygon(p, star) - 0.01f));
    }
  }
  // Reached when the value matches no case: so large a distance gives zero coverage, hence an
  // empty sprite.
  return 1e9f;
}

float RegionDistance(Region region, glm::vec2 p) {
  switch (region) {
    case Region::Ice: {
      // A neutral start for the chain of min calls: the first segment replaces it.
      float d = 1e9f;
      for (int arm = 0; arm < 6; ++arm) {
        float a = 90.0f + 60.0f * static_cast<float>(arm);
        glm::vec2 tip = Polar({0, 0}, 0.8f, a);
        glm::vec2 fork = Polar({0, 0}, 0.48f, a);
        d = std::min(d, sdf::Segment(p, {0, 0}, tip));
        // Each arm forks at 0.48 of its 0.8 length into two twigs 0.26 long, 40 degrees to either
        // side.
        d = std::min(d, sdf::Segment(p, fork, fork + Polar({0, 0}, 0.26f, a + 40.0f)));
        d = std::min(d, sdf::Segment(p, fork, fork + Polar({0, 0}, 0.26f, a - 40.0f)));
      }
      return d - 0.075f;
    }
    case Region::Earth: {
      // The two peaks share the base line y = -0.58 and overlap, so they merge into one range.
      const std::array<glm::vec2, 3> big{glm::vec2(-0.88f, -0.58f), glm::vec2(-0.18f, 0.52f), glm::vec2(0.52f, -0.58f)};
      const std::array<glm::vec2, 3> small{glm::vec2(-0.05f, -0.58f), glm::vec2(0.42f, 0.12f), glm::vec2(0.9f, -0.58f)};
      float d = std::min(sdf::Polygon(p, big), sdf::Polygon(p, small)) - 0.04f;
      return std::min(d, sdf::Circle(p, {0.55f, 0.58f}, 0.18f));
    }
    case Region::Tree: {
      float d = sdf::Box(p, {0, -0.55f}, {0.1f, 0.3f}, 0.03f);
      d = std::min(d, sdf::Circle(p, {0, 0.28f}, 0.44f));
      d = std::min(d, sdf::Circle(p, {-0.36f, 0.0f}, 0.3f));
      return std::min(d, sdf::Circle(p, {0.36f, 0.0f}, 0.3f));
    }
    case Region::Mind: {
      // The overlap of two large circles is an almond with corners at x = ±0.79 and lids at y =
      // ±0.40, since 0.98 - 0.58 = 0.40.
      float lens = std::max(sdf::Circle(p, {0, 0.58f}, 0.98f), sdf::Circle(p, {0, -0.58f}, 0.98f));
      float eye = std::max(lens, -sdf::Circle(p, {0, 0}, 0.3f));
      // The pupil is added after the hole of radius 0.3 is cut; in the other order the cut would
      // remove it. A transparent ring 0.13 wide remains.
      return std::min(eye, sdf::Circle(p, {0, 0}, 0.17f));
    }
  }
  return 1e9f;
}

}  // namespace

engine::SpritePtr PanelSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(UiArt::PANEL_SIZE, UiArt::PANEL_SIZE);
    float soft = c.PixelSize() * 2.0f;
    // A two-pixel ramp instead of one: the panel is stretched and the edge stays soft.
    c.Paint([soft](glm::vec2 p) { return 0.5f - sdf::Box(p, {0, 0}, {0.94f, 0.94f}, 0.5f) / soft; }, Palette::WHITE);
    return c.Build("Panel");
  });
}

engine::SpritePtr PanelSprite(glm::vec2 canvasSize) {
  // One sprite pixel per two canvas units, and at least 2 pixels a side. A size of 301 by 100
  // gives 151 by 50, and sizes that round alike share a sprite.
  const int width = std::max(2, static_cast<int>(std::lround(canvasSize.x / 2)));
  const int height = std::max(2, static_cast<int>(std::lround(canvasSize.y / 2)));
  static ArtCache<engine::SpritePtr> cache;
  // Width fills the upper 32 bits and height the lower. Height is positive, so widening it sets no
  // upper bits, and 150 by 50 and 50 by 150 get different keys.
  return cache.Get((static_cast<std::int64_t>(width) << 32) | height, [width, height] {
    SpriteCanvas c(width, height);
    // A unit of the sprite's coordinates (half its height) spans `height` canvas units, as
    // each sprite pixel covers two.
    const float unit = static_cast<float>(height);
    // One pixel is left free on each side for the soft edge. For 150 by 50 pixels a pixel is 0.04,
    // so the half size is 2.96 by 0.96.
    const glm::vec2 half(static_cast<float>(width) / unit - c.PixelSize(), 1 - c.PixelSize());
    // Box requires a radius no larger than the half size, so on small panels the corner shrinks
    // and the short sides become round.
    const float corner = std::min(UiArt::PANEL_CORNER / unit, std::min(half.x, half.y));
    c.Fill([half, corner](glm::vec2 p) { return sdf::Box(p, {0, 0}, half, corner); }, Palette::WHITE);
    return c.Build("Panel");
  });
}

engine::SpritePtr ButtonSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(UiArt::BUTTON_WIDTH, UiArt::BUTTON_HEIGHT);
    const float halfWidth = static_cast<float>(UiArt::BUTTON_WIDTH) / UiArt::BUTTON_HEIGHT - 0.08f;
    c.Fill([halfWidth](glm::vec2 p) { return sdf::Box(p, {0, 0}, {halfWidth, 0.9f}, 0.6f); },
           Palette::Shade(Palette::WHITE, 0.78f));
    // Painted second, over the grey. Both shapes end at y = 0.9 on top, but this one stops at
    // -0.64 and the grey at -0.9, which leaves a darker lip along the bottom.
    c.Fill([halfWidth](glm::vec2 p) { return sdf::Box(p, {0, 0.13f}, {halfWidth, 0.77f}, 0.6f); }, Palette::WHITE);
    return c.Build("Button");
  });
}

engine::SpritePtr CircleSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(UiArt::CIRCLE_SIZE, UiArt::CIRCLE_SIZE);
    c.Fill([](glm::vec2 p) { return sdf::Circle(p, {0, 0}, 0.95f); }, Palette::WHITE);
    return c.Build("Circle");
  });
}

engine::SpritePtr IconSprite(Icon icon) {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(static_cast<int>(icon), [icon] {
    SpriteCanvas c(UiArt::ICON_SIZE, UiArt::ICON_SIZE);
    c.Fill([icon](glm::vec2 p) { return IconDistance(icon, p); }, Palette::WHITE);
    return c.Build("Icon" + std::to_string(static_cast<int>(icon)));
  });
}

engine::SpritePtr RegionSymbolSprite(Region region) {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(static_cast<int>(region), [region] {
    SpriteCanvas c(UiArt::SYMBOL_SIZE, UiArt::SYMBOL_SIZE);
    const auto shape = [region](glm::vec2 p) { return RegionDistance(region, p); };
    // The halo goes down first so that the opaque symbol covers its inner part. Outside the shape
    // it fades from 0.35 to nothing at a distance of 0.14; halfway, at 0.07, about 0.09 is left.
    c.Glow(shape, Palette::WHITE.WithAlpha(0.35f), 0.14f);
    c.Fill(shape, Palette::WHITE);
    return c.Build("Region" + std::to_string(static_cast<int>(region)));
  });
}

}  // namespace art
