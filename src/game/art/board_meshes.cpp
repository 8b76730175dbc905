/*
 * Builds the low-poly meshes of the road tiles, their markers and the ground slab by formula. A
 * road tile takes three passes: the top fills two grids, path fraction and height; the sides read
 * them back, so that walls and top share their edges; the ornaments come last and go on drawing
 * from the random stream the top began. The set of open edges, packed into four bits, picks the
 * path's shape, the seed, the mesh name and the cache key. Markers are mostly boxes laid between
 * two points.
 */
#include "game/art/board_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec2.hpp>

#include "game/art/art_cache.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"

namespace art {

namespace {

// The path is flat out to 0.45 from its axis, then slopes up over 0.13, so the grass starts at W +
// BEVEL = 0.58.
constexpr float W = BoardArt::PATH_HALF_WIDTH;
constexpr float BEVEL = 0.13f;  // width of the path's sloped wall
constexpr float DEPTH = BoardArt::PATH_DEPTH;
constexpr float HALF = BoardArt::TILE_HALF;
constexpr float EDGE_DROP = 0.05f;  // the outer ring of the top is lowered: a soft bevel
constexpr float SOD = 0.08f;        // green band at the top of the tile's sides

// Grid lines of the tile's top, chosen so that straight path edges fall on them.
constexpr std::array<float, 13> GRID{-HALF, -1.2f, -0.95f, -(W + BEVEL), -W, -0.275f, 0,
                                     0.275f, W,    W + BEVEL, 0.95f, 1.2f, HALF};

// The tile's own code for its open ends: one bit per edge, also its seed and name.
struct SideInfo {
  unsigned bit;
  glm::vec2 dir;  // (x, z) towards the side
};
// Keep the order north, east, south, west: EndBits pairs these entries with its own array by
// index, so north and east open give 1 | 2 = 3.
constexpr std::array<SideInfo, 4> SIDES{{{1, {0, 1}}, {2, {1, 0}}, {4, {0, -1}}, {8, {-1, 0}}}};

unsigned EndBits(RoadEnds ends) {
  const bool open[] = {ends.north, ends.east, ends.south, ends.west};
  unsigned bits = 0;
  for (std::size_t i = 0; i < SIDES.size(); ++i) bits |= open[i] ? SIDES[i].bit : 0;
  return bits;
}

// Projects p onto the line and clamps the foot to the segment, so a point past an end is measured
// to that end. It divides by the squared length, so a and b must differ.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// How deep in the path a point lies: 1 on the path floor, 0 on the grass.
float PathFraction(glm::vec2 p, unsigned openSides) {
  // Starting from the distance to the centre gives a tile with no open side a round patch of path.
  // With a side open this adds nothing, as its segment contains the centre.
  float d = glm::length(p);
  for (const SideInfo& s : SIDES) {
    if (openSides & s.bit) d = std::min(d, SegmentDistance(p, {0, 0}, s.dir * HALF));
  }
  // At d = 0.5 this gives 0.08 / 0.13, about 0.62: part way up the slope.
  return std::clamp((W + BEVEL - d) / BEVEL, 0.0f, 1.0f);
}

glm::vec3 At(glm::vec2 p, float y) { return {p.x, y, p.y}; }

void Pebble(MeshBuilder& b, Prng& rng, glm::vec2 p, float y, float radius) {
  b.Blob(At(p, y), {radius, radius * 0.55f, radius * rng.Range(0.8f, 1.2f)}, 0.18f, 0, rng,
         {Palette::STONE, Palette::STONE_LIGHT, 0.5f, 0.06f});
}

void GrassTuft(MeshBuilder& b, Prng& rng, glm::vec2 p, float height) {
  int blades = rng.Int(3, 6);
  for (int i = 0; i < blades; ++i) {
    glm::vec2 q = p + glm::vec2(rng.Range(-0.06f, 0.06f), rng.Range(-0.06f, 0.06f));
    glm::mat4 m = glm::translate(glm::mat4(1), At(q, -0.01f));
    // Matrices multiply on the right, so the blade is leaned first and turned second, which
    // spreads the leaning in all directions. With the two lines swapped, all blades would lean the
    // same way.
    m = glm::rotate(m, rng.Range(0.0f, 6.28f), {0, 1, 0});
    m = glm::rotate(m, rng.Range(0.1f, 0.45f), {1, 0, 0});
    b.PushTransform(m);
    engine::Color c = Palette::Mix(Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng.Unit());
    b.Column(3, 0.028f, 0, 0, height * rng.Range(0.7f, 1.1f), c, c, rng.Range(0.0f, 120.0f));
    b.PopTransform();
  }
}

void Flower(MeshBuilder& b, Prng& rng, glm::vec2 p, float y) {
  engine::Color c = rng.Unit() < 0.5f ? Palette::FLOWER : Palette::BLOSSOM;
  b.PushTransform(glm::translate(glm::mat4(1), At(p, 0)));
  b.Column(5, 0.045f, 0.04f, y, y + 0.02f, Palette::Shade(c, 0.85f), c, rng.Range(0.0f, 72.0f));
  b.PopTransform();
}

// The small bush that fills the middle of a closed side.
void ClosedSideBush(MeshBuilder& b, Prng& rng, glm::vec2 dir) {
  // Swapping the components gives a perpendicular only because dir lies on an axis: (0, 1) becomes
  // (1, 0).
  glm::vec2 along(dir.y, dir.x);
  glm::vec2 centre = dir * 1.02f + along * rng.Range(-0.15f, 0.15f);
  b.Blob(At(centre, 0.02f), {0.2f, 0.13f, 0.2f}, 0.2f, 0, rng, {Palette::GRASS_DARK, Palette::MOSS, 0.6f, 0.06f});
  b.Blob(At(centre + along * 0.2f - dir * 0.05f, 0.0f), {0.12f, 0.09f, 0.12f}, 0.2f, 0, rng,
         {Palette::GRASS_DARK, Palette::GRASS, 0.6f, 0.06f});
  // The flower heights fit the bush: a smooth ellipsoid of the first blob's size reaches about
  // 0.119 here and 0.093 under the next flower, whose tops are at 0.12 and 0.10. Resize the bush
  // and these must move too.
  Flower(b, rng, centre + along * 0.05f - dir * 0.12f, 0.1f);
  Flower(b, rng, centre - along * 0.16f + dir * 0.04f, 0.08f);
}

// Stores one value per grid crossing, first index x, second index z, then splits each grid cell
// into two triangles. RoadSides reads both arrays, so this must run before it.
void RoadTop(MeshBuilder& b, Prng& rng, unsigned openSides, std::vector<std::vector<float>>& fraction,
             std::vector<std::vector<float>>& height) {
  const std::size_t n = GRID.size();
  fraction.assign(n, std::vector<float>(n, 0));
  height.assign(n, std::vector<float>(n, 0));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      glm::vec2 p(GRID[i], GRID[j]);
      float f = PathFraction(p, openSides);
      bool border = i == 0 || j == 0 || i == n - 1 || j == n - 1;
      float h = -DEPTH * f;
      // Border points get no random bump: grass there lies at -0.05 and the path floor at -0.06 -
      // 0.05 = -0.11.
      if (border) {
        h -= EDGE_DROP;
      } else if (f == 0) {
        h += rng.Range(-0.012f, 0.012f);
      }
      fraction[i][j] = f;
      height[i][j] = h;
    }
  }
  const glm::vec3 up(0, 1, 0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      auto corner = [&](std::size_t a, std::size_t c) { return glm::vec3(GRID[a], height[a][c], GRID[c]); };
      std::array<glm::vec3, 4> q{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
      std::array<float, 4> f{fraction[i][j], fraction[i + 1][j], fraction[i + 1][j + 1], fraction[i][j + 1]};
      // Alternate the diagonals so the facets do not all lean one way.
      bool flip = (i + j) % 2 == 1;
      std::array<std::array<int, 3>, 2> tris = flip ? std::array<std::array<int, 3>, 2>{{{0, 1, 2}, {0, 2, 3}}}
                                                    : std::array<std::array<int, 3>, 2>{{{0, 1, 3}, {1, 2, 3}}};
      for (const auto& t : tris) {
        // Colour follows the average of the three corners. Across a straight slope these are 1s
        // and 0s, giving 1/3 or 2/3 and so the wall colour; floor averages 1 and grass 0.
        float mean = (f[t[0]] + f[t[1]] + f[t[2]]) / 3.0f;
        engine::Color c;
        if (mean > 0.8f) {
          c = Palette::Shade(Palette::PATH, rng.Range(0.97f, 1.03f));
        } else if (mean < 0.05f) {
          c = Palette::Shade(rng.Unit() < 0.3f ? Palette::Mix(Palette::GRASS, Palette::GRASS_LIGHT, 0.5f)
                                               : Palette::GRASS,
                             rng.Range(0.97f, 1.03f));
        } else {
          c = Palette::PATH_WALL;
        }
        b.TriangleFacing(q[t[0]], q[t[1]], q[t[2]], up, c);
      }
    }
  }
}

void RoadSides(MeshBuilder& b, const std::vector<std::vector<float>>& fraction,
               const std::vector<std::vector<float>>& height) {
  const std::size_t n = GRID.size();
  const float bottom = -BoardArt::TILE_THICKNESS;
  // Each side walks one border row of the grid.
  for (const SideInfo& s : SIDES) {
    glm::vec3 outward(s.dir.x, 0, s.dir.y);
    for (std::size_t k = 0; k + 1 < n; ++k) {
      // Turns a step along the side into grid indices: one index is pinned to the first or last
      // line while t runs along the other. On the north side step 3 gives {3, 12}.
      auto index = [&](std::size_t t) -> std::pair<std::size_t, std::size_t> {
        if (s.dir.x > 0) return {n - 1, t};
        if (s.dir.x < 0) return {0, t};
        if (s.dir.y > 0) return {t, n - 1};
        return {t, 0};
      };
      auto [i0, j0] = index(k);
      auto [i1, j1] = index(k + 1);
      glm::vec3 a(GRID[i0], height[i0][j0], GRID[j0]);
      glm::vec3 c(GRID[i1], height[i1][j1], GRID[j1]);
      glm::vec3 aBand = a - glm::vec3(0, SOD, 0);
      glm::vec3 cBand = c - glm::vec3(0, SOD, 0);
      // The sum must exceed 1, so a segment from floor to grass (1 + 0) counts as grass. The path
      // colour covers just the stretch from -W to W.
      bool path = fraction[i0][j0] + fraction[i1][j1] > 1.0f;
      b.QuadFacing(a, c, cBand, aBand, outward, path ? Palette::PATH_WALL : Palette::GRASS_DARK);
      // The green band ends at -0.19 at its lowest, above the bottom at -0.35. Deeper paths or a
      // taller band must keep it so, or this strip turns over.
      b.QuadFacing(aBand, cBand, glm::vec3(c.x, bottom, c.z), glm::vec3(a.x, bottom, a.z), outward,
                   Palette::SOIL);
    }
  }
  b.QuadFacing({-HALF, bottom, -HALF}, {HALF, bottom, -HALF}, {HALF, bottom, HALF}, {-HALF, bottom, HALF},
               {0, -1, 0}, Palette::SOIL_DARK);
}

// Every draw advances the shared random stream, so adding, removing or moving one changes the
// ornaments that come after it.
void RoadDetails(MeshBuilder& b, Prng& rng, unsigned openSides) {
  for (const SideInfo& s : SIDES) {
    glm::vec2 across(s.dir.y, s.dir.x);
    if (openSides & s.bit) {
      // Pebbles line the grass beside the path and a few lie flat on it.
      for (float side : {-1.0f, 1.0f}) {
        if (rng.Unit() < 0.75f) {
          glm::vec2 p = s.dir * rng.Range(0.85f, 1.25f) + across * side * (W + BEVEL + rng.Range(0.06f, 0.13f));
          Pebble(b, rng, p, 0.0f, rng.Range(0.05f, 0.08f));
        }
      }
      // At most 0.3 off the axis, the pebble's centre stays over the flat floor, so it can be set
      // at -DEPTH.
      glm::vec2 flat = s.dir * rng.Range(0.35f, 1.1f) + across * rng.Range(-0.3f, 0.3f);
      Pebble(b, rng, flat, -DEPTH, rng.Range(0.035f, 0.05f));
    } else {
      ClosedSideBush(b, rng, s.dir);
    }
  }
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      // The corners need no check of openSides: even the nearest flower is at 0.95 * 0.85, about
      // 0.81, on both axes, while a path's slope ends at 0.58.
      glm::vec2 corner(x * rng.Range(0.95f, 1.15f), z * rng.Range(0.95f, 1.15f));
      GrassTuft(b, rng, corner, rng.Range(0.14f, 0.2f));
      if (rng.Unit() < 0.5f) Flower(b, rng, corner * 0.85f, 0.02f);
    }
  }
}

// A flat bar from a to b (x, z), `width` across, between heights y0 and y1.
void FlatBar(MeshBuilder& b, glm::vec2 from, glm::vec2 to, float width, float y0, float y1,
             const engine::Color& side, const engine::Color& top) {
  glm::vec2 d = to - from;
  float length = glm::length(d);
  glm::vec2 mid = (from + to) * 0.5f;
  glm::mat4 m = glm::translate(glm::mat4(1), At(mid, 0));
  // The box is built along z, and atan2(x, z) is the turn about y that takes +z onto d. A bar
  // towards +x has d = (length, 0), which gives 90 degrees.
  m = glm::rotate(m, std::atan2(d.x, d.y), {0, 1, 0});
  b.PushTransform(m);
  b.Box({0, (y0 + y1) * 0.5f, 0}, {width, y1 - y0, length}, side, top);
  b.PopTransform();
}

// A square frame of bars whose outer edge lies at `outer`.
void Frame(MeshBuilder& b, float outer, float width, float y0, float y1, const engine::Color& side,
           const engine::Color& top) {
  // The bars along x run the full width and those along z fit between them, so their tops do not
  // overlap. For outer 1.6 and width 0.14 the latter stop at 1.46.
  float c = outer - width * 0.5f;
  FlatBar(b, {-outer, c}, {outer, c}, width, y0, y1, side, top);
  FlatBar(b, {-outer, -c}, {outer, -c}, width, y0, y1, side, top);
  FlatBar(b, {c, -c + width * 0.5f}, {c, c - width * 0.5f}, width, y0, y1, side, top);
  FlatBar(b, {-c, -c + width * 0.5f}, {-c, c - width * 0.5f}, width, y0, y1, side, top);
}

}  // namespace

static engine::MeshPtr BuildRoadTileMesh(unsigned openSides) {
  MeshBuilder b;
  // Seeded by the shape, so a given set of ends gets the same ornaments each time it is built.
  Prng rng(0x5eed0000u + openSides);
  std::vector<std::vector<float>> fraction;
  std::vector<std::vector<float>> height;
  RoadTop(b, rng, openSides, fraction, height);
  RoadSides(b, fraction, height);
  RoadDetails(b, rng, openSides);
  return b.Build("RoadTile" + std::to_string(openSides));
}

static engine::MeshPtr BuildOpenEndMarkerMesh() {
  MeshBuilder b;
  // Two stubby stone lanterns flank the path's end, joined by a bright line across it: "come
  // in". Low and round, so a piece with several open ends stays calm to look at.
  const float half = W + BEVEL + 0.08f;
  Prng rng(0x0be0u);
  // The line ends at the lanterns' centres, 0.66 out, which hides its square ends. It starts on
  // the path floor and rises 0.03 above the grass.
  FlatBar(b, {-half, -0.12f}, {half, -0.12f}, 0.1f, -DEPTH, 0.03f, Palette::MAGIC, Palette::MAGIC_GLOW);
  for (float side : {-1.0f, 1.0f}) {
    b.PushTransform(glm::translate(glm::mat4(1), {side * half, 0, -0.12f}));
    b.Column(6, 0.12f, 0.1f, -0.02f, 0.2f, Palette::STONE, Palette::STONE_LIGHT);
    b.Blob({0, 0.3f, 0}, glm::vec3(0.1f), 0.05f, 1, rng, {Palette::MAGIC_GLOW, Palette::WHITE, 0.5f, 0.03f});
    b.PopTransform();
  }
  // A chevron on the path points the way out.
  for (float side : {-1.0f, 1.0f}) {
    // Both strokes start at the tip, z = -0.3, and run back to z = -0.56.
    FlatBar(b, {0, -0.3f}, {side * 0.26f, -0.56f}, 0.11f, -DEPTH, 0.02f, Palette::MAGIC, Palette::MAGIC_GLOW);
  }
  return b.Build("OpenEndMarker");
}

static engine::MeshPtr BuildOpenSideArrowMesh() {
  MeshBuilder b;
  // A stout raised arrow, white on a dark base: its shape and its brightness read without colour.
  const engine::Color dark = Palette::BARK_DARK;
  const float y0 = 0.02f;
  const float y1 = 0.16f;
  FlatBar(b, {0, 0.05f}, {0, 0.45f}, 0.3f, y0, y1, dark, Palette::WHITE);
  for (float side : {-1.0f, 1.0f}) {
    // The head is 0.01 taller than the shaft, so their tops do not flicker where they overlap.
    FlatBar(b, {0, 0.72f}, {side * 0.36f, 0.36f}, 0.24f, y0, y1 + 0.01f, dark, Palette::WHITE);
  }
  return b.Build("OpenSideArrow");
}

static engine::MeshPtr BuildSelectorMesh() {
  MeshBuilder b;
  Frame(b, 1.6f, 0.14f, 0.03f, 0.14f, Palette::SELECTOR_GOLD, Palette::SELECTOR);
  const float outer = 1.6f;
  const float w = 0.2f;
  const float arm = 0.6f;
  const engine::Color side = Palette::Shade(Palette::SELECTOR_GOLD, 0.85f);
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      float mid = outer - w * 0.5f;
      // Each corner is an L: this arm fills the corner square and runs from 1.6 to 1.0, the other
      // starts beside it at 1.4. Both stand 0.1 above the frame.
      FlatBar(b, {x * outer, z * mid}, {x * (outer - arm), z * mid}, w, 0.03f, 0.24f, side, Palette::SELECTOR_GOLD);
      FlatBar(b, {x * mid, z * (outer - w)}, {x * mid, z * (outer - arm)}, w, 0.03f, 0.24f, side,
              Palette::SELECTOR_GOLD);
    }
  }
  return b.Build("Selector");
}

static engine::MeshPtr BuildInvalidMarkerMesh() {
  MeshBuilder b;
  Frame(b, 1.4f, 0.12f, 0.05f, 0.14f, Palette::INVALID_DARK, Palette::INVALID);
  FlatBar(b, {-0.8f, 0}, {0.8f, 0}, 0.24f, 0.1f, 0.2f, Palette::INVALID_DARK, Palette::INVALID);
  FlatBar(b, {0, -0.8f}, {0, 0.8f}, 0.24f, 0.1f, 0.21f, Palette::INVALID_DARK, Palette::INVALID);
  return b.Build("InvalidMarker");
}

namespace {

// Four flat corner ticks around the local origin.
void CornerTicks(MeshBuilder& b) {
  const float corner = 1.4f;
  const float arm = 0.32f;
  const float w = 0.07f;
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      glm::vec2 c(x * corner, z * corner);
      // This tick starts half a width beyond the corner point and fills the corner square. The
      // other starts half a width short of it, at 1.365, so the two meet without overlapping.
      FlatBar(b, c + glm::vec2(x * w * 0.5f, 0), c - glm::vec2(x * arm, 0), w, 0.0f, 0.02f, Palette::MARKER,
              Palette::MARKER);
      FlatBar(b, c - glm::vec2(0, z * w * 0.5f), c - glm::vec2(0, z * arm), w, 0.0f, 0.02f, Palette::MARKER,
              Palette::MARKER);
    }
  }
}

}  // namespace

static engine::MeshPtr BuildWorldMarkerMesh() {
  MeshBuilder b;
  CornerTicks(b);
  return b.Build("WorldMarker");
}

static engine::MeshPtr BuildBoardGroundMesh() {
  MeshBuilder b;
  const float size = 4 * BoardArt::CELL + 2 * BoardArt::GROUND_MARGIN;
  b.Box({0, BoardArt::GROUND_TOP - BoardArt::GROUND_THICKNESS / 2, 0}, {size, BoardArt::GROUND_THICKNESS, size},
        Palette::SOIL, Palette::GRASS_DARK);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The cell centres fall at -4.5, -1.5, 1.5 and 4.5. The ticks' tops come to -0.362, still
      // under the tiles' bottoms at -0.35, so a tile covers the marks of its cell.
      const float first = -1.5f * BoardArt::CELL;
      // The ticks are 0.02 tall: sunk so that they show 0.008 above the slab.
      const glm::vec3 cell(first + BoardArt::CELL * static_cast<float>(i), BoardArt::GROUND_TOP - 0.012f,
                           first + BoardArt::CELL * static_cast<float>(j));
      b.PushTransform(glm::translate(glm::mat4(1), cell));
      CornerTicks(b);
      b.PopTransform();
    }
  }
  return b.Build("BoardGround");
}

// Built once per process and shared, like the sprites: the level scene asks for these on
// every load.
engine::MeshPtr RoadTileMesh(RoadEnds ends) {
  static ArtCache<engine::MeshPtr> cache;
  // Four bits allow sixteen keys, so the cache holds at most sixteen tiles.
  const unsigned openSides = EndBits(ends);
  return cache.Get(openSides, [openSides] { return BuildRoadTileMesh(openSides); });
}

engine::MeshPtr OpenEndMarkerMesh() { return MadeOnce<BuildOpenEndMarkerMesh>(); }
engine::MeshPtr SelectorMesh() { return MadeOnce<BuildSelectorMesh>(); }
engine::MeshPtr OpenSideArrowMesh() { return MadeOnce<BuildOpenSideArrowMesh>(); }
engine::MeshPtr InvalidMarkerMesh() { return MadeOnce<BuildInvalidMarkerMesh>(); }
engine::MeshPtr WorldMarkerMesh() { return MadeOnce<BuildWorldMarkerMesh>(); }
engine::MeshPtr BoardGroundMesh() { return MadeOnce<BuildBoardGroundMesh>(); }

}  // namespace art
