#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/art/base_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/character_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"

namespace {

using namespace art;

// Masks 0..15 cover every road tile: bit 1 north, 2 east, 4 south, 8 west, the tile's own code.
RoadEnds EndsOf(unsigned mask) {
  // Mask 5 is 1 + 4 and gives a straight road from north to south; mask 0 has no open side. Bits
  // above 8 are ignored.
  return {.north = (mask & 1) != 0, .east = (mask & 2) != 0, .south = (mask & 4) != 0, .west = (mask & 8) != 0};
}

// Holds the builder and not the finished mesh, so that building happens after the trace is set and
// a failure there carries the mesh's name.
struct NamedMesh {
  std::string name;
  std::function<engine::MeshPtr()> build;
};

// The form check covers just what is listed here, so a new mesh needs an entry of its own.
std::vector<NamedMesh> AllMeshes() {
  std::vector<NamedMesh> all;
  for (unsigned sides = 0; sides < 16; ++sides) {
    // The mask is captured by value because the builder runs long after this loop has ended.
    all.push_back({"RoadTile" + std::to_string(sides), [sides] { return RoadTileMesh(EndsOf(sides)); }});
  }
  for (int kind = 1; kind <= 3; ++kind) all.push_back({"Base" + std::to_string(kind), [kind] { return BaseMesh(kind); }});
  for (std::uint32_t seed : {0u, 1u, 2u, 77u}) {
    std::string s = std::to_string(seed);
    all.push_back({"DeadTree" + s, [seed] { return DeadTreeMesh(seed); }});
    all.push_back({"LeafCluster" + s, [seed] { return LeafClusterMesh(seed); }});
    all.push_back({"LivingTree" + s, [seed] { return LivingTreeMesh(seed); }});
    all.push_back({"Rock" + s, [seed] { return RockMesh(seed); }});
    all.push_back({"SideGrass" + s, [seed] { return SideGrassMesh(seed); }});
  }
  all.push_back({"OpenEndMarker", OpenEndMarkerMesh});
  all.push_back({"Selector", SelectorMesh});
  all.push_back({"InvalidMarker", InvalidMarkerMesh});
  all.push_back({"WorldMarker", WorldMarkerMesh});
  all.push_back({"BoardGround", BoardGroundMesh});
  all.push_back({"CharacterBody", CharacterBodyMesh});
  all.push_back({"CharacterWing", CharacterWingMesh});
  all.push_back({"LargeTree", LargeTreeMesh});
  all.push_back({"GrassRing", GrassRingMesh});
  all.push_back({"Bird", BirdBodyMesh});
  all.push_back({"BirdWing", BirdWingMesh});
  all.push_back({"Crystal", CrystalMesh});
  all.push_back({"LevelBlockSide", LevelBlockSideMesh});
  all.push_back({"LevelBlockSideGrass", LevelBlockSideGrassMesh});
  all.push_back({"LevelBlockTopGrass", LevelBlockTopGrassMesh});
  return all;
}

}  // namespace

// Every vertex's normal is unit length, and each triangle winds counter-clockwise about its
// normal (right-hand rule): a culling renderer relies on that.
TEST(ArtMeshes, EveryMeshIsWellFormed) {
  for (const NamedMesh& m : AllMeshes()) {
    SCOPED_TRACE(m.name);
    engine::MeshPtr mesh = m.build();
    // These are assertions and not expectations because each protects what follows: a null mesh, a
    // leftover index or an index past the vertices would break the reads below.
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
    for (const engine::MeshVertex& v : mesh->vertices) {
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
    }
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
      const auto& a = mesh->vertices[mesh->indices[t]];
      const auto& b = mesh->vertices[mesh->indices[t + 1]];
      const auto& c = mesh->vertices[mesh->indices[t + 2]];
      // The cross product of two edges follows the winding, so it must point to the same side as
      // the normal. For corners (0,0,0), (0,0,1), (1,0,0) it is (0,1,0), a face looking up. Being
      // strict, the test also rejects triangles without area.
      ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(ArtMeshes, SameSeedSameMeshOtherSeedOtherMesh) {
  // Compares exactly, without tolerance, since equal seeds must repeat the very same arithmetic.
  // The sizes are checked first so that the loop can index both meshes. Normals are not compared.
  auto same = [](const engine::MeshPtr& a, const engine::MeshPtr& b) {
    if (a->vertices.size() != b->vertices.size() || a->indices != b->indices) return false;
    for (std::size_t i = 0; i < a->vertices.size(); ++i) {
      if (a->vertices[i].position != b->vertices[i].position || a->vertices[i].color != b->vertices[i].color) return false;
    }
    return true;
  };
  const std::vector<std::function<engine::MeshPtr(std::uint32_t)>> seeded{DeadTreeMesh, LeafClusterMesh, LivingTreeMesh,
                                                                          RockMesh, SideGrassMesh};
  for (std::size_t k = 0; k < seeded.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(same(seeded[k](5), seeded[k](5)));
    // Neighbouring seeds have to differ as well, so a builder that ignored its seed would fail
    // here.
    EXPECT_FALSE(same(seeded[k](5), seeded[k](6)));
  }
  EXPECT_EQ(DeadTreeLeafSpots(9), DeadTreeLeafSpots(9));
  EXPECT_TRUE(same(RoadTileMesh({.north = true, .east = true}), RoadTileMesh({.north = true, .east = true})));
}

// Closed convex shapes from the builder face outwards, also under a mirroring transform.
TEST(ArtMeshBuilder, ShapesFaceOutwardsEvenMirrored) {
  // Each shape must be closed and convex, because the check below relies on its centre lying
  // inside.
  const std::vector<std::function<void(MeshBuilder&)>> shapes{
      [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 2, 3}, Palette::STONE); },
      [](MeshBuilder& b) { b.Column(6, 1, 0.5f, -1, 1, Palette::STONE, Palette::STONE); },
      [](MeshBuilder& b) { b.Column(5, 1, 0, -1, 1, Palette::STONE, Palette::STONE); },
      [](MeshBuilder& b) { b.Limb({-1, -1, 0.5f}, {1, 1, -0.5f}, 0.5f, 0.3f, 5, Palette::STONE); },
      [](MeshBuilder& b) {
        Prng rng(1);
        b.Blob({0, 0, 0}, {1, 0.5f, 2}, 0, 1, rng, {Palette::STONE});
      }};
  for (bool mirrored : {false, true}) {
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      SCOPED_TRACE(std::to_string(k) + (mirrored ? " mirrored" : ""));
      MeshBuilder b;
      // Negating x reverses the winding of every triangle and flips the x part of the normals, the
      // case where faces most easily end up turned inwards.
      if (mirrored) b.PushTransform(glm::scale(glm::mat4(1), {-1, 1, 1}));
      shapes[k](b);
      engine::MeshPtr mesh = b.Build("Shape");
      ASSERT_FALSE(mesh->vertices.empty());
      // The average of the vertices lies inside a convex shape, so the way from it to the middle
      // of any face leads outwards, and an outward normal has a positive dot product with it.
      glm::vec3 centre(0);
      for (const auto& v : mesh->vertices) centre += v.position / static_cast<float>(mesh->vertices.size());
      for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto& a = mesh->vertices[mesh->indices[t]];
        glm::vec3 mid = (a.position + mesh->vertices[mesh->indices[t + 1]].position + mesh->vertices[mesh->indices[t + 2]].position) / 3.0f;
        ASSERT_GT(glm::dot(a.normal, mid - centre), 0.0f) << "triangle " << t / 3;
      }
    }
  }
}

// The path's earth reaches the edge exactly at the open sides; every shape has its centre.
TEST(ArtRoadTile, PathReachesExactlyTheOpenSides) {
  // Ties a mask bit to its outward direction seen from above: north is +z and east is +x. The y of
  // dir stands for world z.
  struct SideCheck {
    unsigned side;
    glm::vec2 dir;
  };
  const SideCheck sides[] = {{1, {0, 1}}, {2, {1, 0}}, {4, {0, -1}}, {8, {-1, 0}}};
  // A vertex counts as path when its colour is close to the path's, with some room for shading,
  // and it lies below half the path's depth. The height test keeps out similar colours nearer the
  // surface.
  auto isPath = [](const engine::MeshVertex& v) {
    glm::vec3 d = glm::vec3(v.color) - glm::vec3(Palette::PATH.r, Palette::PATH.g, Palette::PATH.b);
    return glm::length(d) < 0.06f && v.position.y < -0.5f * BoardArt::PATH_DEPTH;
  };
  for (unsigned mask = 0; mask < 16; ++mask) {
    SCOPED_TRACE("mask " + std::to_string(mask));
    engine::MeshPtr tile = RoadTileMesh(EndsOf(mask));
    bool centre = false;
    // Required for mask 0 too, so a tile without open sides still has earth within 0.3 of its
    // middle.
    for (const auto& v : tile->vertices) centre = centre || (isPath(v) && glm::length(glm::vec2(v.position.x, v.position.z)) < 0.3f);
    EXPECT_TRUE(centre);
    for (const SideCheck& s : sides) {
      bool atEdge = false;
      for (const auto& v : tile->vertices) {
        glm::vec2 p(v.position.x, v.position.z);
        // The distance from the tile's middle towards this side; for east, with dir (1, 0), it is
        // simply x.
        float along = glm::dot(p, s.dir);
        atEdge = atEdge || (isPath(v) && along > BoardArt::TILE_HALF - 0.3f);
      }
      // Works both ways: an open side must have path at its edge and a closed one must not. For
      // mask 5, sides 1 and 4 must be reached while 2 and 8 stay clear.
      EXPECT_EQ(atEdge, (mask & s.side) != 0) << "side " << s.side;
    }
  }
}

TEST(ArtRoadTile, StaysInsideItsCellAndLow) {
  for (unsigned mask = 0; mask < 16; ++mask) {
    SCOPED_TRACE(mask);
    engine::MeshPtr mesh = RoadTileMesh(EndsOf(mask));
    for (const auto& v : mesh->vertices) {
      // Passing the half width would make neighbouring tiles overlap. The small tolerance is for
      // rounding.
      ASSERT_LE(std::abs(v.position.x), BoardArt::TILE_HALF + 1e-4f);
      ASSERT_LE(std::abs(v.position.z), BoardArt::TILE_HALF + 1e-4f);
      // The underside limit matters to the ground mesh as well, whose own test expects it to stay
      // below this depth.
      ASSERT_GE(v.position.y, -BoardArt::TILE_THICKNESS - 1e-4f);
      ASSERT_LE(v.position.y, 0.3f);
    }
  }
}

// The ground lies wholly under the tiles, so a placed tile never sinks into it, and reaches
// just past the board's edge on every side.
TEST(ArtBoardGround, LiesUnderTheTilesAndCoversTheBoard) {
  engine::MeshPtr ground = BoardGroundMesh();
  // Starting with the bounds turned inside out lets the first vertex set both of them.
  glm::vec3 low(1e9f), high(-1e9f);
  for (const auto& v : ground->vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_LT(high.y, -BoardArt::TILE_THICKNESS);
  // Negating the low ends turns all four into distances from the centre. The board is four cells
  // wide, so its edge is at two cells; each side must pass that by less than 0.5.
  for (float extent : {-low.x, high.x, -low.z, high.z}) {
    EXPECT_GT(extent, 2 * BoardArt::CELL);
    EXPECT_LT(extent, 2 * BoardArt::CELL + 0.5f);
  }
}

// Seen from above, the tall parts of trees and rocks keep off the roads of their cell and its
// neighbours: they stay in the square around the cell's +x/+z corner.
TEST(ArtNature, DecorationsKeepRoadsVisible) {
  // Cell centres are 3 apart, so the neighbours' roads run through 3 just as this cell's run
  // through 0. The allowed square keeps the same clearance from both.
  const float low = NatureArt::ROAD_CLEAR;
  const float high = 3.0f - NatureArt::ROAD_CLEAR;
  const std::vector<std::pair<std::string, std::function<engine::MeshPtr(std::uint32_t)>>> builders{
      {"DeadTree", DeadTreeMesh}, {"LivingTree", LivingTreeMesh}, {"Rock", RockMesh}};
  for (const auto& [name, build] : builders) {
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
      SCOPED_TRACE(name + " " + std::to_string(seed));
      engine::MeshPtr mesh = build(seed);
      for (const auto& v : mesh->vertices) {
        // Parts no higher than this may lie over a road, so they are exempt.
        if (v.position.y <= NatureArt::LOW) continue;
        ASSERT_GE(v.position.x, low);
        ASSERT_LE(v.position.x, high);
        ASSERT_GE(v.position.z, low);
        ASSERT_LE(v.position.z, high);
      }
    }
  }
  for (std::uint32_t seed = 0; seed < 24; ++seed) {
    std::vector<glm::vec3> spots = DeadTreeLeafSpots(seed);
    ASSERT_GE(spots.size(), 3u);
    for (glm::vec3 s : spots) {
      // Spots are only centres, so the limits move in by the cluster's radius to keep the leaves
      // around them inside the square. Taking the smaller and the larger of x and z checks both
      // axes at once.
      EXPECT_GE(std::min(s.x, s.z), low + NatureArt::LEAF_CLUSTER_RADIUS - 1e-4f);
      EXPECT_LE(std::max(s.x, s.z), high - NatureArt::LEAF_CLUSTER_RADIUS + 1e-4f);
    }
  }
  engine::MeshPtr mesh = LeafClusterMesh(3);
  for (const auto& v : mesh->vertices) {
    // Measured from the mesh's own origin, which is the point that gets placed on a leaf spot.
    EXPECT_LE(glm::length(v.position), NatureArt::LEAF_CLUSTER_RADIUS + 0.05f);
  }
}

// The highest surface of `mesh` straight above (x, z), or nothing (-1e9) when none is there.
float HeightAt(const engine::Mesh& mesh, float x, float z) {
  // Looks at every triangle from above, finds where the point falls in it and interpolates the
  // height there. A result of -1e9 means that no surface covers the point.
  float best = -1e9f;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
    glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
    glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
    float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    // Upright walls have no area seen from above and would divide by almost zero.
    if (std::abs(area) < 1e-9f) continue;
    // u is the weight of a, v that of b, and c gets the rest. For corners (0,0), (2,0), (0,2) and
    // the point (0.5, 0.5), u is 0.5, v is 0.25 and 0.25 remains. Dividing by the signed area
    // makes this work for either winding.
    float u = ((b.x - x) * (c.z - z) - (c.x - x) * (b.z - z)) / area;
    float v = ((c.x - x) * (a.z - z) - (a.x - x) * (c.z - z)) / area;
    if (u < 0 || v < 0 || u + v > 1) continue;
    best = std::max(best, u * a.y + v * b.y + (1 - u - v) * c.y);
  }
  return best;
}

// Where the character stands the base is flat at its top height, with nothing above it.
TEST(ArtBases, CentreClearAtTopHeightAndFootprint) {
  for (int kind = 1; kind <= 3; ++kind) {
    SCOPED_TRACE(kind);
    engine::MeshPtr mesh = BaseMesh(kind);
    // Just under half the 3 unit spacing of cells, so a base keeps within its own cell.
    for (const auto& v : mesh->vertices) EXPECT_LE(std::max(std::abs(v.position.x), std::abs(v.position.z)), 1.46f);
    // The centre and four points around it stand in for the area under the character; p.y is the
    // world z.
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.35f, 0), glm::vec2(-0.35f, 0), glm::vec2(0, 0.35f), glm::vec2(0, -0.35f)}) {
      // HeightAt returns the highest surface, so one check catches a dip, a hole and anything
      // standing above the spot.
      EXPECT_NEAR(HeightAt(*mesh, p.x, p.y), BaseArt::TOP, 0.03f) << p.x << "," << p.y;
    }
  }
  // Differing vertex counts are enough to show that these kinds are not the same mesh.
  EXPECT_NE(BaseMesh(1)->vertices.size(), BaseMesh(2)->vertices.size());
  EXPECT_NE(BaseMesh(2)->vertices.size(), BaseMesh(3)->vertices.size());
  EXPECT_EQ(BaseMesh(0)->name, BaseMesh(1)->name);  // out-of-range kinds clamp
  EXPECT_EQ(BaseMesh(9)->name, BaseMesh(3)->name);
}

// The level block's parts are grey so that the style colours tint them without a cast.
TEST(ArtLevelBlock, PartsAreUntintedGreys) {
  for (const engine::MeshPtr& part : {LevelBlockSideMesh(), LevelBlockSideGrassMesh(), LevelBlockTopGrassMesh()}) {
    SCOPED_TRACE(part->name);
    for (const auto& v : part->vertices) {
      // Equal channels leave the tint's hue alone, since tinting multiplies each of them. The
      // floor of 0.7 limits how far a part can darken the style colour.
      ASSERT_FLOAT_EQ(v.color.r, v.color.g);
      ASSERT_FLOAT_EQ(v.color.g, v.color.b);
      ASSERT_GE(v.color.r, 0.7f);
    }
  }
  engine::MeshPtr mesh = LevelBlockSideMesh();
  for (const auto& v : mesh->vertices) {
    // The side lies at or beyond the +z face and is no wider than the block, so copies turned by
    // 90 degrees can form the other sides.
    ASSERT_GE(v.position.z, LevelBlockArt::HALF - 1e-4f);
    ASSERT_LE(std::abs(v.position.x), LevelBlockArt::HALF + 1e-4f);
  }
}

TEST(ArtNature, GrassRingSurroundsTheBoardAtItsFinalScale) {
  float nearest = 1e9f, farthest = 0, tallest = 0;
  engine::MeshPtr mesh = GrassRingMesh();
  for (const auto& v : mesh->vertices) {
    // Measured at the final scale, because the limits below are in board units.
    glm::vec3 p = v.position * NatureArt::GRASS_RING_FINAL_SCALE;
    float r = glm::length(glm::vec2(p.x, p.z));
    nearest = std::min(nearest, r);
    farthest = std::max(farthest, r);
    tallest = std::max(tallest, p.y);
  }
  // The board's corners are 6 * sqrt(2), about 8.49, from its centre, so the nearest blade must be
  // farther out than about 7.49.
  EXPECT_GT(nearest, 6.0f * std::sqrt(2.0f) - 1.0f);  // clears the board's corners, nearly
  EXPECT_LT(farthest, 11.0f);
  EXPECT_LT(tallest, 1.2f);
}

namespace {

// Four bytes per pixel, row after row, alpha last. In a sprite 64 wide, pixel (2, 1) has its alpha
// at (64 + 2) * 4 + 3 = 267. The caller has to keep x and y inside the sprite.
std::uint8_t Alpha(const engine::Sprite& s, int x, int y) {
  return s.rgba[static_cast<std::size_t>((y * s.width + x) * 4 + 3)];
}

// The size is the one expected from the art constants, to be compared with the sprite's own.
// clearCentre marks shapes whose middle pixel must be fully transparent.
struct NamedSprite {
  std::string name;
  engine::SpritePtr sprite;
  int width, height;
  bool clearCentre;
};

std::vector<NamedSprite> CornerlessSprites() {
  std::vector<NamedSprite> all{
      {"Ring", RingSprite(), EffectArt::RING_SIZE, EffectArt::RING_SIZE, true},
      {"Shadow", SoftShadowSprite(), EffectArt::SHADOW_SIZE, EffectArt::SHADOW_SIZE, false},
      {"RectFlash", RectFlashSprite(), EffectArt::FLASH_SIZE, EffectArt::FLASH_SIZE, true},
      {"Panel", PanelSprite(), UiArt::PANEL_SIZE, UiArt::PANEL_SIZE, false},
      {"Button", ButtonSprite(), UiArt::BUTTON_WIDTH, UiArt::BUTTON_HEIGHT, false},
      {"Circle", CircleSprite(), UiArt::CIRCLE_SIZE, UiArt::CIRCLE_SIZE, false},
  };
  for (int i = 0; i < EffectArt::RUNE_COUNT; ++i) {
    all.push_back({"Rune" + std::to_string(i), RunicSymbolSprite(i), EffectArt::RUNE_SIZE, EffectArt::RUNE_SIZE, false});
  }
  // Casting a counter works only while the icons are numbered from 0 without gaps; the last one is
  // included.
  for (int i = 0; i <= static_cast<int>(Icon::Hint); ++i) {
    all.push_back({"Icon" + std::to_string(i), IconSprite(static_cast<Icon>(i)), UiArt::ICON_SIZE, UiArt::ICON_SIZE, false});
  }
  for (int i = 0; i < 4; ++i) {
    all.push_back({"Region" + std::to_string(i), RegionSymbolSprite(static_cast<Region>(i)), UiArt::SYMBOL_SIZE,
                   UiArt::SYMBOL_SIZE, false});
  }
  return all;
}

}  // namespace

TEST(ArtSprites, SizesAndTransparentCorners) {
  for (const NamedSprite& s : CornerlessSprites()) {
    SCOPED_TRACE(s.name);
    const engine::Sprite& sp = *s.sprite;
    ASSERT_EQ(sp.width, s.width);
    ASSERT_EQ(sp.height, s.height);
    // Checked before any pixel is read, since Alpha indexes the buffer without a bounds check.
    ASSERT_EQ(sp.rgba.size(), static_cast<std::size_t>(sp.width * sp.height * 4));
    for (auto [x, y] : {std::pair{0, 0}, {sp.width - 1, 0}, {0, sp.height - 1}, {sp.width - 1, sp.height - 1}}) {
      EXPECT_EQ(Alpha(sp, x, y), 0) << x << "," << y;
    }
    int opaque = 0;
    // Starting at 3 and stepping by 4 visits just the alpha bytes.
    for (std::size_t i = 3; i < sp.rgba.size(); i += 4) opaque += sp.rgba[i] > 128;
    // More than one pixel in 50 must be mostly opaque; for 128 x 128 that means at least 328 of
    // 16384.
    EXPECT_GT(opaque, sp.width * sp.height / 50) << "nearly empty";
    if (s.clearCentre) {
      EXPECT_EQ(Alpha(sp, sp.width / 2, sp.height / 2), 0);
    }
  }
  EXPECT_EQ(Alpha(*CircleSprite(), 64, 64), 255);
  EXPECT_EQ(Alpha(*PanelSprite(), 64, 64), 255);
}

// Drawn for a long thin rect, the panel's corners are round, not squashed: the corner
// is the same seen along either edge.
TEST(ArtSprites, APanelDrawnForItsSizeKeepsItsCornersRound) {
  for (glm::vec2 size : {glm::vec2(900, 200), glm::vec2(760, 560), glm::vec2(120, 600)}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    engine::SpritePtr panel = PanelSprite(size);
    // The panel is painted at half the requested size, so 900 x 200 gives 450 x 100 pixels.
    ASSERT_EQ(panel->width, static_cast<int>(size.x / 2));
    ASSERT_EQ(panel->height, static_cast<int>(size.y / 2));
    EXPECT_EQ(Alpha(*panel, 0, 0), 0);
    EXPECT_EQ(Alpha(*panel, panel->width / 2, panel->height / 2), 255);
    EXPECT_EQ(Alpha(*panel, panel->width / 2, 1), 255) << "full right up to the edge";
    // Halved like the panel itself, to get the corner in sprite pixels.
    const int corner = static_cast<int>(UiArt::PANEL_CORNER / 2);
    for (int i = 0; i < corner; ++i) {
      // A round corner is symmetric about its diagonal, so swapping i and j changes nothing, while
      // a corner stretched along one edge would differ. One step of alpha is allowed for rounding.
      for (int j = 0; j < corner; ++j) EXPECT_NEAR(Alpha(*panel, i, j), Alpha(*panel, j, i), 1) << i << "," << j;
    }
  }
}

TEST(ArtSprites, IconsAreWhiteAndAllDifferent) {
  std::vector<engine::SpritePtr> icons;
  // Icon::Undo is the last.
  for (int i = 0; i <= static_cast<int>(Icon::Undo); ++i) icons.push_back(IconSprite(static_cast<Icon>(i)));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    for (std::size_t p = 0; p < icons[i]->rgba.size(); p += 4) {
      ASSERT_EQ(icons[i]->rgba[p], 255);
      ASSERT_EQ(icons[i]->rgba[p + 1], 255);
      ASSERT_EQ(icons[i]->rgba[p + 2], 255);
    }
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(icons[i]->rgba, icons[j]->rgba) << i << " vs " << j;
  }
  // Turning right is turning left mirrored, for the board and for the piece.
  for (auto [leftIcon, rightIcon] : {std::pair{Icon::TurnLeft, Icon::TurnRight}, {Icon::TurnPieceLeft, Icon::TurnPieceRight}}) {
    const engine::Sprite& left = *icons[static_cast<int>(leftIcon)];
    const engine::Sprite& right = *icons[static_cast<int>(rightIcon)];
    for (int y = 0; y < left.height; y += 7) {
      for (int x = 0; x < left.width; x += 5) EXPECT_EQ(Alpha(left, x, y), Alpha(right, left.width - 1 - x, y));
    }
  }
}

// The selected piece's turns hold a tile in the middle that the board's turns leave empty,
// so the two pairs of controls never look alike.
TEST(ArtSprites, PieceTurnsCarryATileWhereBoardTurnsAreEmpty) {
  const int middle = UiArt::ICON_SIZE / 2 + 2;  // the arrows turn about a point just below and right of the centre
  for (auto [board, piece] : {std::pair{Icon::TurnLeft, Icon::TurnPieceLeft}, {Icon::TurnRight, Icon::TurnPieceRight}}) {
    SCOPED_TRACE(static_cast<int>(piece));
    for (int dx : {-8, 0, 8}) {
      // The right-hand icons are mirrored, so their turning point is mirrored too. With a size of
      // 128, middle is 66 and its counterpart 127 - 66 = 61. The row is the same for both.
      const int x = board == Icon::TurnLeft ? middle + dx : UiArt::ICON_SIZE - 1 - middle + dx;
      EXPECT_EQ(Alpha(*IconSprite(board), x, middle), 0);
      EXPECT_EQ(Alpha(*IconSprite(piece), x, middle), 255);
    }
  }
}

// Painted once per process: every call and every scene share one sprite per look, and only a
// different look (another icon, another panel size) paints another.
TEST(ArtSprites, EachLookIsPaintedOnceAndShared) {
  // Compares the pointers and not the pixels, so a second sprite with identical content would
  // fail.
  EXPECT_EQ(RingSprite(), RingSprite());
  // Rune numbers wrap around at the count, and the wrapped number must find the same sprite.
  EXPECT_EQ(RunicSymbolSprite(1), RunicSymbolSprite(1 + EffectArt::RUNE_COUNT));
  EXPECT_NE(RunicSymbolSprite(1), RunicSymbolSprite(2));
  EXPECT_EQ(IconSprite(Icon::Pause), IconSprite(Icon::Pause));
  EXPECT_NE(IconSprite(Icon::Pause), IconSprite(Icon::Play));
  EXPECT_EQ(RegionSymbolSprite(Region::Ice), RegionSymbolSprite(Region::Ice));
  // Half of 900.4 is 450.2, cut to 450 pixels, the same as for 900, so both sizes must share one
  // sprite.
  EXPECT_EQ(PanelSprite({900, 200}), PanelSprite({900.4f, 200}));  // the same pixels
  EXPECT_NE(PanelSprite({900, 200}), PanelSprite({200, 900}));
  EXPECT_NE(PanelSprite({900, 200}), PanelSprite());
  EXPECT_EQ(FogBandSprite(), FogBandSprite());
}

// The fog band fades out at top and bottom and its left and right edges join without a seam.
TEST(ArtSprites, FogBandTilesSideBySide) {
  engine::SpritePtr fog = FogBandSprite();
  ASSERT_EQ(fog->width, EffectArt::FOG_WIDTH);
  ASSERT_EQ(fog->height, EffectArt::FOG_HEIGHT);
  int seam = 0, neighbour = 0;
  for (int y = 0; y < fog->height; ++y) {
    // The first and last columns meet when the band repeats, so their largest difference is the
    // step seen at the join.
    seam = std::max(seam, std::abs(Alpha(*fog, 0, y) - Alpha(*fog, fog->width - 1, y)));
    neighbour = std::max(neighbour, std::abs(Alpha(*fog, 0, y) - Alpha(*fog, 1, y)));
  }
  // The join may be no rougher than the step between two adjacent columns within the band, give or
  // take 2.
  EXPECT_LE(seam, neighbour + 2);
  int middle = 0;
  for (int x = 0; x < fog->width; ++x) {
    EXPECT_EQ(Alpha(*fog, x, 0), 0);
    EXPECT_EQ(Alpha(*fog, x, fog->height - 1), 0);
    middle = std::max<int>(middle, Alpha(*fog, x, fog->height / 2));
  }
  // Keeps the band from passing by being empty: the middle row must be clearly opaque at its
  // strongest point.
  EXPECT_GT(middle, 150);
}
