/*
 * Builds the three near-white parts of a stone block with grass on top, one mesh each. Every
 * builder fills its own MeshBuilder from a Prng with a fixed seed, and the public functions reach
 * the builders through MadeOnce. The parts share only the constants below, and their depths are
 * staggered so that they layer: the stones reach at most z = 1.25, the fringe lies at 1.27 and the
 * slab's side at 1.28.
 */
#include "game/art/level_block_meshes.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "game/art/art_cache.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"
#include "game/art/prng.h"

namespace art {

namespace {

constexpr float HALF = LevelBlockArt::HALF;
constexpr float HEIGHT = LevelBlockArt::HEIGHT;
constexpr float GRASS_TOP = HEIGHT + 0.1f;

}  // namespace

static engine::MeshPtr BuildLevelBlockSideMesh() {
  MeshBuilder b;
  Prng rng(77);
  const engine::Color mortar = Palette::Shade(Palette::WHITE, 0.72f);
  // The mortar behind the stones, then courses of bevelled stones standing out of it.
  b.QuadFacing({-HALF, 0, HALF}, {HALF, 0, HALF}, {HALF, HEIGHT, HALF}, {-HALF, HEIGHT, HALF}, {0, 0, 1}, mortar);
  const int courses = 3;
  const float gap = 0.04f;
  // One gap lies under the first course and one is taken off the top of each, so row 0 spans 0.04
  // to 0.387 and row 2 ends at 1.16, a gap below HEIGHT.
  const float courseHeight = (HEIGHT - gap) / courses;
  for (int row = 0; row < courses; ++row) {
    float y0 = gap + static_cast<float>(row) * courseHeight;
    float y1 = y0 + courseHeight - gap;
    // Odd rows run flush to the corners and start with a narrower stone, so the first upright
    // joints are staggered: row 0's first stone ends at x = -0.36, row 1's at -0.7.
    float x = -HALF + (row % 2 == 1 ? 0.0f : gap);
    float firstWidth = row % 2 == 1 ? 0.5f : 0.8f;
    float width = firstWidth;
    while (x < HALF - 0.05f) {
      // The last stone is cut at the row's end; adding the gap then carries x past the loop's
      // limit.
      float x1 = std::min(x + width, HALF - (row % 2 == 1 ? 0.0f : gap));
      float shade = rng.Range(0.9f, 1.0f);
      float depth = rng.Range(0.03f, 0.05f);
      float inset = 0.025f;
      engine::Color face = Palette::Shade(Palette::WHITE, shade);
      engine::Color bevel = Palette::Shade(Palette::WHITE, shade * 0.9f);
      glm::vec3 a(x, y0, HALF), c(x1, y0, HALF), d(x1, y1, HALF), e(x, y1, HALF);
      // The front is smaller by inset on each side and raised by depth; four bevels join it to the
      // mortar plane.
      glm::vec3 fa(x + inset, y0 + inset, HALF + depth), fc(x1 - inset, y0 + inset, HALF + depth);
      glm::vec3 fd(x1 - inset, y1 - inset, HALF + depth), fe(x + inset, y1 - inset, HALF + depth);
      b.QuadFacing(fa, fc, fd, fe, {0, 0, 1}, face);
      b.QuadFacing(a, c, fc, fa, {0, -1, 1}, bevel);
      b.QuadFacing(e, fe, fd, d, {0, 1, 1}, face);
      b.QuadFacing(a, fa, fe, e, {-1, 0, 1}, bevel);
      b.QuadFacing(c, d, fd, fc, {1, 0, 1}, bevel);
      x = x1 + gap;
      width = rng.Range(0.55f, 0.85f);
    }
  }
  return b.Build("LevelBlockSide");
}

static engine::MeshPtr BuildLevelBlockSideGrassMesh() {
  MeshBuilder b;
  Prng rng(78);
  // In front of the deepest stone. The strip also reaches 0.07 past each corner, so the fringes of
  // two neighbouring sides meet there.
  const float z = HALF + 0.07f;
  // A jagged fringe: a strip along the top edge with tongues of grass hanging from it.
  b.QuadFacing({-HALF - 0.07f, HEIGHT - 0.08f, z}, {HALF + 0.07f, HEIGHT - 0.08f, z}, {HALF + 0.07f, GRASS_TOP, z},
               {-HALF - 0.07f, GRASS_TOP, z}, {0, 0, 1}, Palette::WHITE);
  for (float x = -HALF; x < HALF - 0.05f;) {
    float w = rng.Range(0.12f, 0.24f);
    float x1 = std::min(x + w, HALF);
    float drop = rng.Range(0.1f, 0.26f);
    float tip = x + (x1 - x) * rng.Range(0.35f, 0.65f);
    // The tongue's root overlaps the strip by 0.01, which leaves no slit between them.
    b.TriangleFacing({x, HEIGHT - 0.07f, z}, {x1, HEIGHT - 0.07f, z}, {tip, HEIGHT - 0.08f - drop, z + 0.005f},
                     {0, 0, 1}, Palette::Shade(Palette::WHITE, rng.Range(0.9f, 1.0f)));
    x = x1;
  }
  return b.Build("LevelBlockSideGrass");
}

static engine::MeshPtr BuildLevelBlockTopGrassMesh() {
  MeshBuilder b;
  Prng rng(79);
  // Column takes the distance to a corner, so the half-width is multiplied by the square root of
  // 2, and a phase of 45 puts the corners at (±h, ±h).
  const float h = HALF + 0.08f;
  const float inset = 0.08f;
  // A slab with a bevelled rim, and a few tufts on top.
  b.Column(4, h * 1.41421356f, h * 1.41421356f, HEIGHT - 0.02f, GRASS_TOP - 0.04f, Palette::Shade(Palette::WHITE, 0.9f),
           Palette::WHITE, 45);
  b.Column(4, h * 1.41421356f, (h - inset) * 1.41421356f, GRASS_TOP - 0.04f, GRASS_TOP,
           Palette::Shade(Palette::WHITE, 0.95f), Palette::WHITE, 45);
  for (int i = 0; i < 7; ++i) {
    // Tufts keep to the sides and the back, clear of the level's number in the middle.
    const bool back = i % 3 == 2;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Even with the blades' scatter of 0.06 the roots stay within 1.04 of the centre, on the flat
    // top that ends at 1.2.
    glm::vec3 at = back ? glm::vec3(rng.Range(-0.9f, 0.9f), GRASS_TOP, rng.Range(0.65f, 0.95f))
                        : glm::vec3(side * rng.Range(0.82f, 0.98f), GRASS_TOP, rng.Range(-0.95f, 0.95f));
    int blades = rng.Int(3, 5);
    for (int k = 0; k < blades; ++k) {
      glm::mat4 m = glm::translate(glm::mat4(1), at + glm::vec3(rng.Range(-0.06f, 0.06f), 0, rng.Range(-0.06f, 0.06f)));
      // Read backwards for the blade: it leans first, is then turned to a random heading and is
      // moved to its place last.
      m = glm::rotate(m, rng.Range(0.0f, 6.28f), {0, 1, 0});
      m = glm::rotate(m, rng.Range(0.1f, 0.45f), {1, 0, 0});
      b.PushTransform(m);
      b.Column(3, 0.03f, 0, 0, rng.Range(0.12f, 0.2f), Palette::Shade(Palette::WHITE, 0.85f), Palette::WHITE);
      b.PopTransform();
    }
  }
  return b.Build("LevelBlockTopGrass");
}

// Built once per process (per seed) and shared: every scene build asks for these.
engine::MeshPtr LevelBlockSideMesh() { return MadeOnce<BuildLevelBlockSideMesh>(); }
engine::MeshPtr LevelBlockSideGrassMesh() { return MadeOnce<BuildLevelBlockSideGrassMesh>(); }
engine::MeshPtr LevelBlockTopGrassMesh() { return MadeOnce<BuildLevelBlockTopGrassMesh>(); }

}  // namespace art
