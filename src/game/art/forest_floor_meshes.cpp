#include "game/art/forest_floor_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "game/art/art_cache.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"

namespace art {

namespace {

constexpr int RIM_POINTS = 96;  // a multiple of 8: the hole's corners fall on samples
constexpr int KNOLL_POINTS = 48;

struct Look {
  engine::Color ground, patch, lip, soil;
};

// Faded straw and olive while the forest sleeps; fresh meadow, a shade lighter than the
// board, once it wakes.
Look LookOf(bool green) {
  if (green) return {Palette::GRASS, Palette::GRASS_LIGHT, Palette::MOSS, Palette::SOIL};
  return {Palette::Mix(Palette::MOSS, Palette::PATH, 0.45f), Palette::Mix(Palette::MOSS, Palette::SOIL, 0.35f),
          Palette::Mix(Palette::MOSS, Palette::SOIL, 0.5f), Palette::SOIL};
}

glm::vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Broad soft patches, so the meadow is not one flat colour.
float Patchiness(glm::vec2 p) {
  const float v = std::sin(0.55f * p.x + 1.3f) * std::sin(0.47f * p.y + 0.4f) + 0.5f * std::sin(0.9f * (p.x + p.y));
  return std::clamp(v * 0.4f + 0.5f, 0.0f, 1.0f);
}

engine::Color Facet(const Look& look, glm::vec2 centre, Prng& rng) {
  const engine::Color c = Palette::Mix(look.ground, look.patch, 0.7f * Patchiness(centre));
  return Palette::Shade(c, rng.Range(0.97f, 1.03f));
}

// The top between two rings of points, one facet colour per triangle.
void Band(MeshBuilder& b, const std::vector<glm::vec3>& inner, const std::vector<glm::vec3>& outer, const Look& look,
          Prng& rng) {
  const std::size_t n = inner.size();
  const glm::vec3 up{0, 1, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const auto facet = [&](glm::vec3 a, glm::vec3 c, glm::vec3 d) {
      const glm::vec3 m = (a + c + d) / 3.0f;
      b.TriangleFacing(a, c, d, up, Facet(look, {m.x, m.z}, rng));
    };
    facet(inner[i], inner[j], outer[j]);
    facet(inner[i], outer[j], outer[i]);
  }
}

// Soil hanging below a rim, tapering a little inwards, with a grassy lip at the top.
void Skirt(MeshBuilder& b, const std::vector<glm::vec3>& rim, const Look& look) {
  const float lip = 0.1f;
  const std::size_t n = rim.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const glm::vec3 a = rim[i], c = rim[j];
    const glm::vec3 outward = glm::vec3(a.x + c.x, 0, a.z + c.z);
    const auto drop = [](glm::vec3 p, float depth, float taper) {
      return glm::vec3(p.x * taper, p.y - depth, p.z * taper);
    };
    b.QuadFacing(a, c, drop(c, lip, 1), drop(a, lip, 1), outward, look.lip);
    b.QuadFacing(drop(a, lip, 1), drop(c, lip, 1), drop(c, ForestFloorArt::SKIRT, 0.97f),
                 drop(a, ForestFloorArt::SKIRT, 0.97f), outward, Palette::Shade(look.soil, i % 2 ? 0.97f : 1.0f));
  }
}

float RimWave(float radians) {
  return ForestFloorArt::RIM_WAVE * (0.5f + 0.3f * std::sin(5 * radians + 0.7f) + 0.2f * std::sin(13 * radians + 2.1f));
}

engine::MeshPtr BuildFloor(bool green) {
  const Look look = LookOf(green);
  Prng rng(71);
  // Rings from the hole's square edge out to the rim along the same headings; the middle
  // rings wander a little so the facets are uneven.
  constexpr std::array<float, 7> STEPS{0, 0.16f, 0.32f, 0.49f, 0.66f, 0.83f, 1};
  std::vector<std::vector<glm::vec3>> rings(STEPS.size());
  for (int i = 0; i < RIM_POINTS; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / RIM_POINTS;
    const glm::vec2 d = Heading(a);
    const float hole = ForestFloorArt::HOLE_HALF / std::max(std::abs(d.x), std::abs(d.y));
    const float rim = ForestFloorArt::Reach(a) + RimWave(a);
    for (std::size_t k = 0; k < STEPS.size(); ++k) {
      const bool edge = k == 0 || k + 1 == STEPS.size();
      const float t = STEPS[k] + (edge ? 0 : rng.Range(-0.04f, 0.04f));
      const glm::vec2 p = d * (hole + (rim - hole) * t);
      rings[k].push_back({p.x, ForestFloorArt::TOP, p.y});
    }
  }
  MeshBuilder b;
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) Band(b, rings[k], rings[k + 1], look, rng);
  Skirt(b, rings.back(), look);
  return b.Build(green ? "ForestFloorGreen" : "ForestFloor");
}

engine::MeshPtr BuildKnoll() {
  const Look look = LookOf(true);
  Prng rng(72);
  // Flat round the middle, sloping to just above the floor at the edge.
  struct Ring {
    float radius, height;
  };
  constexpr std::array<Ring, 3> RINGS{{{0.55f, ForestFloorArt::KNOLL_TOP}, {0.82f, 0.06f}, {1, 0.01f}}};
  std::vector<std::vector<glm::vec3>> rings(RINGS.size());
  for (int i = 0; i < KNOLL_POINTS; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / KNOLL_POINTS;
    const float wave = 1 + 0.06f * std::sin(4 * a + 0.5f) + 0.04f * std::sin(9 * a + 1.7f);
    for (std::size_t k = 0; k < RINGS.size(); ++k) {
      const glm::vec2 p = Heading(a) * (ForestFloorArt::KNOLL_RADIUS * RINGS[k].radius * wave);
      rings[k].push_back({p.x, ForestFloorArt::TOP + RINGS[k].height, p.y});
    }
  }
  MeshBuilder b;
  const glm::vec3 middle{0, ForestFloorArt::TOP + ForestFloorArt::KNOLL_TOP, 0};
  for (int i = 0; i < KNOLL_POINTS; ++i) {
    const std::size_t j = (static_cast<std::size_t>(i) + 1) % KNOLL_POINTS;
    const glm::vec3 m = (middle + rings[0][i] + rings[0][j]) / 3.0f;
    b.TriangleFacing(middle, rings[0][i], rings[0][j], {0, 1, 0}, Facet(look, {m.x, m.z}, rng));
  }
  for (std::size_t k = 0; k + 1 < rings.size(); ++k) Band(b, rings[k], rings[k + 1], look, rng);
  Skirt(b, rings.back(), look);
  return b.Build("Knoll");
}

engine::MeshPtr BuildDryFloor() { return BuildFloor(false); }
engine::MeshPtr BuildGreenFloor() { return BuildFloor(true); }

}  // namespace

float ForestFloorArt::Reach(float radians) {
  const glm::vec2 d = glm::abs(Heading(radians));
  const float straight = HALF - CORNER_RADIUS;
  if (d.x >= d.y && HALF / d.x * d.y <= straight) return HALF / d.x;
  if (d.y > d.x && HALF / d.y * d.x <= straight) return HALF / d.y;
  // On a corner's arc round (straight, straight).
  const float along = (d.x + d.y) * straight;
  return along + std::sqrt(along * along - 2 * straight * straight + CORNER_RADIUS * CORNER_RADIUS);
}

// Built once per process and shared: every level load asks for them.
engine::MeshPtr ForestFloorMesh(bool green) { return green ? MadeOnce<BuildGreenFloor>() : MadeOnce<BuildDryFloor>(); }
engine::MeshPtr KnollMesh() { return MadeOnce<BuildKnoll>(); }

}  // namespace art
