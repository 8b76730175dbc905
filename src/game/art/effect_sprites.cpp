/*
 * Paints the effect images from formulas instead of loading pictures. Each function sets up a
 * canvas and hands it small functions of a point p: Paint gets an opacity, while Fill and Glow get
 * a distance to a shape, negative inside it. The finished sprite goes into a cache owned by that
 * function, so the formulas are not run again for the same key.
 */
#include "game/art/effect_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "game/art/palette.h"
#include "game/art/sdf.h"
#include "game/art/art_cache.h"
#include "game/art/sprite_canvas.h"

namespace art {

namespace {

struct Stroke {
  glm::vec2 a, b;
};

// The glyph strokes of each rune, inside a circle of radius 0.6.
std::vector<Stroke> RuneStrokes(int index) {
  switch (index) {
    case 0:
      return {{{0, -0.55f}, {0, 0.55f}}, {{0, 0.15f}, {0.35f, 0.5f}}, {{0, -0.15f}, {0.35f, 0.2f}}};
    case 1:
      return {{{0, 0.55f}, {0.35f, 0}}, {{0.35f, 0}, {0, -0.55f}}, {{0, -0.55f}, {-0.35f, 0}},
              {{-0.35f, 0}, {0, 0.55f}}, {{-0.12f, 0}, {0.12f, 0}}};
    case 2:
      return {{{0, -0.55f}, {0, 0.55f}}, {{0, 0.55f}, {-0.33f, 0.2f}}, {{0, 0.55f}, {0.33f, 0.2f}},
              {{-0.2f, -0.3f}, {0.2f, -0.3f}}};
    default:
      return {{{0, -0.55f}, {0, 0.45f}}, {{0, 0.05f}, {-0.36f, 0.5f}}, {{0, 0.05f}, {0.36f, 0.5f}},
              {{-0.22f, -0.38f}, {0.22f, -0.38f}}};
  }
}

}  // namespace

engine::SpritePtr RingSprite() {
  // Each function has a static cache of its own, so several of them can use 0 as their key without
  // clashing.
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(EffectArt::RING_SIZE, EffectArt::RING_SIZE);
    c.Paint(
        [](glm::vec2 p) {
          float r = glm::length(p);
          float core = std::exp(-std::pow((r - 0.78f) / 0.05f, 2.0f));
          float glow = 0.45f * std::exp(-std::pow((r - 0.76f) / 0.15f, 2.0f));
          // Core and glow add up to more than 1 on the ring, hence the cap. The last factor fades
          // out between r = 0.94 and 0.99, where the glow alone would still leave about 0.04 and
          // show a cut edge.
          return std::min(1.0f, core + glow) * std::clamp((0.99f - r) / 0.05f, 0.0f, 1.0f);
        },
        Palette::WHITE);
    return c.Build("Ring");
  });
}

engine::SpritePtr RunicSymbolSprite(int anyIndex) {
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again: -1 becomes the last rune.
  const int index = ((anyIndex % EffectArt::RUNE_COUNT) + EffectArt::RUNE_COUNT) % EffectArt::RUNE_COUNT;
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(index, [index] {
    std::vector<Stroke> strokes = RuneStrokes(index);
    auto glyph = [strokes](glm::vec2 p) {
      float d = std::abs(glm::length(p) - 0.8f);  // the surrounding circle
      for (const Stroke& s : strokes) d = std::min(d, sdf::Segment(p, s.a, s.b));
      return d;
    };
    SpriteCanvas c(EffectArt::RUNE_SIZE, EffectArt::RUNE_SIZE);
    // Taking 0.06 off the distance widens each line to a stroke 0.12 across. Glow, colour and
    // white core are laid down in that order, the narrowest last so that it stays visible.
    c.Glow([&](glm::vec2 p) { return glyph(p) - 0.06f; }, Palette::MAGIC.WithAlpha(0.7f), 0.22f);
    c.Fill([&](glm::vec2 p) { return glyph(p) - 0.06f; }, Palette::MAGIC_GLOW);
    c.Fill([&](glm::vec2 p) { return glyph(p) - 0.022f; }, Palette::WHITE);
    return c.Build("Rune" + std::to_string(index));
  });
}

engine::SpritePtr FogBandSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(EffectArt::FOG_WIDTH, EffectArt::FOG_HEIGHT);
    const float aspect = static_cast<float>(EffectArt::FOG_WIDTH) / EffectArt::FOG_HEIGHT;
    // x runs over -aspect..aspect: whole waves across that width keep both edges equal.
    const float k = glm::pi<float>() / aspect;
    c.Paint(
        [k](glm::vec2 p) {
          float wave = 0.16f * std::sin(k * 2 * p.x + 0.7f) + 0.07f * std::sin(k * 5 * p.x + 2.1f);
          float y = (p.y - wave) / 0.55f;
          // The wave can lift the band by up to 0.23, where the bell curve is still about 0.04 at
          // the top edge; the second factor brings it to zero.
          float body = std::exp(-y * y * 1.6f) * std::clamp((1.0f - std::abs(p.y)) / 0.25f, 0.0f, 1.0f);
          float puffs = 0.78f + 0.14f * std::sin(k * 3 * p.x + 4.0f * p.y) + 0.08f * std::sin(k * 7 * p.x - 1.3f);
          // The puffs peak at 0.78 + 0.14 + 0.08 = 1, so the opacity cannot pass 0.9 and needs no
          // cap.
          return 0.9f * body * puffs;
        },
        Palette::WHITE);
    return c.Build("FogBand");
  });
}

engine::SpritePtr SoftShadowSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(EffectArt::SHADOW_SIZE, EffectArt::SHADOW_SIZE);
    c.Paint(
        [](glm::vec2 p) {
          float r = glm::length(p);
          // Opacity is 0.6 in the middle and about 0.35 at r = 0.5. From r = 0.7 the clamp fades
          // it out to zero at 1.
          return 0.6f * std::exp(-r * r * 2.2f) * std::clamp((1.0f - r) / 0.3f, 0.0f, 1.0f);
        },
        engine::Color{0, 0, 0, 1});
    return c.Build("SoftShadow");
  });
}

engine::SpritePtr RectFlashSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(EffectArt::FLASH_SIZE, EffectArt::FLASH_SIZE);
    auto edge = [](glm::vec2 p) { return sdf::Box(p, {0, 0}, {0.86f, 0.86f}, 0.08f); };
    // A faint glow falling inwards from the outline.
    c.Paint(
        [&](glm::vec2 p) {
          float inside = -edge(p);
          return inside > 0 ? 0.35f * std::exp(-std::pow(inside / 0.14f, 2.0f)) : 0.0f;
        },
        Palette::WHITE);
    // The absolute value turns the solid box into an outline reaching 0.05 to either side of its
    // edge.
    c.Fill([&](glm::vec2 p) { return std::abs(edge(p)) - 0.05f; }, Palette::WHITE);
    return c.Build("RectFlash");
  });
}

engine::SpritePtr SquareHaloSprite() {
  static ArtCache<engine::SpritePtr> cache;
  return cache.Get(0, [] {
    SpriteCanvas c(EffectArt::HALO_SIZE, EffectArt::HALO_SIZE);
    const float line = EffectArt::HALO_LINE;
    c.Paint(
        [line](glm::vec2 p) {
          float d = sdf::Box(p, {0, 0}, {line, line}, 0.12f);
          float core = 0.5f * std::exp(-std::pow(d / 0.045f, 2.0f));
          float glow = 0.2f * std::exp(-std::pow(d / 0.09f, 2.0f));
          // The fade uses the larger coordinate, not the radius, so it follows the square canvas
          // and spares the halo's corners.
          return std::min(1.0f, core + glow) * std::clamp((0.98f - std::max(std::abs(p.x), std::abs(p.y))) / 0.04f, 0.0f, 1.0f);
        },
        Palette::WHITE);
    return c.Build("SquareHalo");
  });
}

}  // namespace art
