#include "game/art/base_meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "game/art/art_cache.h"
#include "game/art/forest_floor_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"

namespace art {

namespace {

constexpr float TOP = BaseArt::TOP;

// A flat ring inlaid in the top, glowing faintly: where the character stands.
void RuneCircle(MeshBuilder& b, int sides, float inner, float outer, float phase) {
  std::vector<glm::vec3> in = MeshBuilder::RegularRing(sides, inner, TOP + 0.012f, phase);
  std::vector<glm::vec3> out = MeshBuilder::RegularRing(sides, outer, TOP + 0.012f, phase);
  for (std::size_t i = 0; i < in.size(); ++i) {
    std::size_t j = (i + 1) % in.size();
    b.QuadFacing(out[i], out[j], in[j], in[i], {0, 1, 0}, Palette::MAGIC);
  }
  // Raise the ring's inner and outer lips a touch so it reads as carved, not painted.
  std::vector<glm::vec3> outLow = MeshBuilder::RegularRing(sides, outer, TOP, phase);
  b.Loft(outLow, out, Palette::Shade(Palette::MAGIC, 0.8f));
}

// The earth the base stands on, from the forest floor up to the base's foot: a little wider
// than the foot, in its shape, with a mossy rim.
void Plinth(MeshBuilder& b, int sides, float radius, float phase) {
  b.Column(sides, radius, radius, ForestFloorArt::TOP, 0, Palette::SOIL, Palette::MOSS, phase);
}

// Moss patches hanging over the pad's rim.
void Moss(MeshBuilder& b, Prng& rng, float radius, int count, float y) {
  for (int i = 0; i < count; ++i) {
    float a = rng.Range(0.0f, 6.283f);
    glm::vec3 c(radius * std::cos(a), y, radius * std::sin(a));
    b.Blob(c, {rng.Range(0.14f, 0.22f), 0.06f, rng.Range(0.14f, 0.22f)}, 0.25f, 0, rng,
           {Palette::MOSS, Palette::GRASS, 0.5f, 0.06f});
  }
}

// A little stone lantern with a glowing heart under a wide roof.
void StoneLantern(MeshBuilder& b, glm::vec3 at) {
  b.PushTransform(glm::translate(glm::mat4(1), at));
  b.Column(4, 0.3f, 0.26f, 0, 0.1f, Palette::STONE_DARK, Palette::STONE, 45);
  b.Column(6, 0.1f, 0.08f, 0.1f, 0.45f, Palette::STONE, Palette::STONE);
  b.Box({0, 0.48f, 0}, {0.3f, 0.06f, 0.3f}, Palette::STONE_DARK, Palette::STONE);
  b.Box({0, 0.6f, 0}, {0.24f, 0.18f, 0.24f}, Palette::STONE_LIGHT);
  b.Box({0, 0.6f, 0}, {0.27f, 0.1f, 0.12f}, Palette::MAGIC_GLOW);
  b.Box({0, 0.6f, 0}, {0.12f, 0.1f, 0.27f}, Palette::MAGIC_GLOW);
  b.Column(4, 0.34f, 0.3f, 0.69f, 0.73f, Palette::STONE_DARK, Palette::STONE_DARK, 45);
  b.Column(4, 0.3f, 0.0f, 0.73f, 0.95f, Palette::STONE_DARK, Palette::STONE_DARK, 45);
  b.Column(6, 0.05f, 0.0f, 0.93f, 1.05f, Palette::STONE, Palette::STONE);
  b.PopTransform();
}

engine::MeshPtr RoundShrineBase() {
  MeshBuilder b;
  Prng rng(101);
  Plinth(b, 14, 1.42f, 0);
  b.Column(14, 1.3f, 1.3f, 0, TOP - 0.08f, Palette::STONE_DARK, Palette::STONE);
  b.Column(14, 1.3f, 1.2f, TOP - 0.08f, TOP, Palette::STONE, Palette::STONE_LIGHT);
  RuneCircle(b, 20, 0.5f, 0.62f, 0);
  Moss(b, rng, 1.22f, 4, TOP - 0.05f);
  StoneLantern(b, {0.72f, TOP, 0.72f});
  return b.Build("BaseRound");
}

// Four flagstones with gaps on a square slab, and a stone gate along the +z edge.
engine::MeshPtr SquareGateBase() {
  MeshBuilder b;
  Prng rng(202);
  Plinth(b, 4, 1.42f * std::sqrt(2.0f), 45);
  // The joints between the flagstones are shallow: the character stands on the middle one.
  b.Column(4, 1.3f * std::sqrt(2.0f), 1.3f * std::sqrt(2.0f), 0, TOP - 0.025f, Palette::STONE_DARK,
           Palette::STONE_DARK, 45);
  for (float x : {-0.63f, 0.63f}) {
    for (float z : {-0.63f, 0.63f}) {
      float s = rng.Range(0.94f, 1.06f);
      b.PushTransform(glm::translate(glm::mat4(1), {x, 0, z}));
      b.Column(4, 0.64f * std::sqrt(2.0f), 0.6f * std::sqrt(2.0f), TOP - 0.1f, TOP, Palette::Shade(Palette::STONE, s),
               Palette::Shade(Palette::STONE_LIGHT, s), 45);
      b.PopTransform();
    }
  }
  RuneCircle(b, 4, 0.38f, 0.5f, 45);
  // The gate: two pillars and a lintel with upturned ends.
  for (float x : {-0.95f, 0.95f}) {
    b.PushTransform(glm::translate(glm::mat4(1), {x, TOP, 0.95f}));
    b.Column(4, 0.2f, 0.2f, 0, 0.08f, Palette::STONE_DARK, Palette::STONE, 45);
    b.Column(6, 0.11f, 0.09f, 0.08f, 1.05f, Palette::STONE, Palette::STONE);
    b.PopTransform();
  }
  b.Box({0, TOP + 0.82f, 0.95f}, {2.0f, 0.08f, 0.12f}, Palette::STONE_DARK, Palette::STONE);
  b.Box({0, TOP + 1.06f, 0.95f}, {2.35f, 0.12f, 0.2f}, Palette::STONE, Palette::STONE_LIGHT);
  b.Box({0, TOP + 1.14f, 0.95f}, {2.1f, 0.05f, 0.18f}, Palette::MOSS, Palette::GRASS);
  b.Box({0, TOP + 0.94f, 0.95f}, {0.22f, 0.18f, 0.1f}, Palette::MAGIC, Palette::MAGIC_GLOW);
  for (float x : {-1.12f, 1.12f}) {
    b.Box({x, TOP + 1.14f, 0.95f}, {0.16f, 0.1f, 0.2f}, Palette::STONE, Palette::STONE_LIGHT);
  }
  return b.Build("BaseSquare");
}

// A crystal cluster: hexagonal bipyramids leaning out from one point.
void Crystals(MeshBuilder& b, glm::vec3 at) {
  struct Spike {
    float height, radius, tiltDeg, yawDeg;
  };
  const Spike spikes[] = {{0.9f, 0.15f, 6, 0}, {0.55f, 0.1f, 28, 60}, {0.45f, 0.09f, 30, 200}, {0.35f, 0.08f, 34, 300}};
  for (const Spike& s : spikes) {
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    m = glm::rotate(m, glm::radians(s.yawDeg), {0, 1, 0});
    m = glm::rotate(m, glm::radians(s.tiltDeg), {1, 0, 0});
    b.PushTransform(m);
    b.Column(6, s.radius * 0.7f, s.radius, -0.05f, s.height * 0.7f, Palette::MAGIC, Palette::MAGIC, 0);
    b.Column(6, s.radius, 0.0f, s.height * 0.7f, s.height, Palette::MAGIC_GLOW, Palette::MAGIC_GLOW, 0);
    b.PopTransform();
  }
  b.PushTransform(glm::translate(glm::mat4(1), at));
  b.Column(6, 0.28f, 0.2f, -0.02f, 0.07f, Palette::STONE_DARK, Palette::STONE, 0);
  b.PopTransform();
}

engine::MeshPtr HexCrystalBase() {
  MeshBuilder b;
  Prng rng(303);
  Plinth(b, 6, 1.46f, 30);
  b.Column(6, 1.45f, 1.4f, 0, TOP - 0.12f, Palette::STONE_DARK, Palette::STONE, 30);
  b.Column(6, 1.22f, 1.16f, TOP - 0.12f, TOP, Palette::STONE, Palette::STONE_LIGHT, 30);
  RuneCircle(b, 6, 0.45f, 0.58f, 30);
  Moss(b, rng, 1.3f, 3, TOP - 0.12f);
  Crystals(b, {0.66f, TOP, 0.66f});
  return b.Build("BaseHex");
}

}  // namespace

engine::MeshPtr BaseMesh(int kind) {
  // Built once per process and shared: every level load asks for its bases.
  static ArtCache<engine::MeshPtr> cache;
  const int known = std::clamp(kind, 1, 3);
  return cache.Get(known, [known] {
    switch (known) {
      case 1:
        return RoundShrineBase();
      case 2:
        return SquareGateBase();
      default:
        return HexCrystalBase();
    }
  });
}

}  // namespace art
