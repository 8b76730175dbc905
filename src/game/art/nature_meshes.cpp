/*
 * Builds the low-poly plants, stones, crystal and bird parts as vertex-coloured meshes. Builders
 * with random detail seed a Prng from their argument or a constant and feed the shapes to a
 * MeshBuilder; the functions at the end hand out the results through the art cache. The small
 * trees are planned first, by DeadTreeSkeleton and PlanLivingTree, and both the mesh and the leaf
 * spots are derived from that plan, so they fit together only when asked for with the same seed.
 * The order of random draws is part of each shape: a draw added or removed changes what is drawn
 * after it from the same generator.
 */
#include "game/art/nature_meshes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/art/art_cache.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"
#include "game/art/prng.h"

namespace art {

namespace {

// Both x and z of the foot of the dead and living trees. The large tree and the boulder stand on
// their own origin instead.
constexpr float C = NatureArt::CORNER;
constexpr float OUTWARD = glm::quarter_pi<float>();  // towards +x/+z, in the (x, z) plane

struct Branch {
  glm::vec3 from, to;
  float fromRadius, toRadius;
};

// The dead tree's limbs together with the points where leaves may later grow. Keeping both in one
// result is what lets the mesh and the leaf spots agree.
struct Skeleton {
  std::vector<Branch> branches;
  std::vector<glm::vec3> tips;
};

// `p` moved, if need be, into the square around the cell's corner that is clear of roads,
// keeping `margin` from its edges.
glm::vec3 KeepOffRoads(glm::vec3 p, float margin) {
  // The square is centred on 1.5, so a margin above 1.5 - ROAD_CLEAR would put low above high,
  // which std::clamp does not allow. Height is left alone.
  const float low = NatureArt::ROAD_CLEAR + margin;
  const float high = 3.0f - NatureArt::ROAD_CLEAR - margin;
  return {std::clamp(p.x, low, high), p.y, std::clamp(p.z, low, high)};
}

// A unit direction at heading `heading` (radians in the (x, z) plane) rising by `elevation`.
glm::vec3 Heading(float heading, float elevation) {
  // The horizontal part shrinks by cos(elevation) as the vertical part grows, which keeps the
  // length at 1; callers multiply by a distance directly.
  return {std::cos(heading) * std::cos(elevation), std::sin(elevation), std::sin(heading) * std::cos(elevation)};
}

// Runs once for the mesh and again for the leaf spots, so it must depend on nothing but the seed.
// Limbs that lengthen the trunk share end point and radius, while side branches start inside it.
Skeleton DeadTreeSkeleton(std::uint32_t seed) {
  Prng rng(seed * 7919u + 17u);
  Skeleton s;
  glm::vec3 base(C, 0, C);
  float height = rng.Range(1.2f, 1.45f);
  glm::vec3 lean = Heading(OUTWARD + rng.Range(-0.6f, 0.6f), 0) * rng.Range(0.05f, 0.18f);
  // Slightly over half the height but only half the lean, so the trunk bends a little. The bend is
  // at most about 0.01 off the straight line from base to top, so branches placed along that line
  // still start inside the wood.
  glm::vec3 mid = base + glm::vec3(0, height * 0.55f, 0) + lean * 0.5f;
  glm::vec3 top = base + glm::vec3(0, height, 0) + lean;
  s.branches.push_back({base, mid, 0.17f, 0.12f});
  s.branches.push_back({mid, top, 0.12f, 0.06f});
  s.tips.push_back(top + glm::vec3(0, 0.05f, 0));
  int count = rng.Int(3, 5);
  // The spread divides by count - 1, so count must stay at least 2; it is drawn from 3 up. With
  // three branches the offsets are -1.3, 0 and 1.3 radians; the jitter of 0.25 brings the extreme
  // to 1.55, just short of a quarter turn (1.571).
  for (int i = 0; i < count; ++i) {
    // Spread the branches around the outward heading, never back towards the cell centre.
    float heading = OUTWARD + (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) * 2.6f +
                    rng.Range(-0.25f, 0.25f);
    float t = rng.Range(0.5f, 0.95f);
    glm::vec3 from = base + (top - base) * t;
    glm::vec3 dir = Heading(heading, rng.Range(0.45f, 0.95f));
    float length = rng.Range(0.55f, 0.8f);
    // The margin is the leaf cluster's radius because a cluster may be placed on this tip: the
    // leaves, not just the wood, have to stay clear of the roads.
    glm::vec3 to = KeepOffRoads(from + dir * length, NatureArt::LEAF_CLUSTER_RADIUS);
    s.branches.push_back({from, to, 0.075f, 0.03f});
    if (rng.Unit() < 0.6f) {
      // Measured on the branch after it was clamped, so the fork stays attached even where
      // KeepOffRoads moved the tip.
      glm::vec3 forkFrom = from + (to - from) * 0.6f;
      glm::vec3 fork = KeepOffRoads(
          forkFrom + Heading(heading + rng.Range(-0.9f, 0.9f), rng.Range(0.6f, 1.1f)) * rng.Range(0.25f, 0.38f),
          NatureArt::LEAF_CLUSTER_RADIUS);
      s.branches.push_back({forkFrom, fork, 0.045f, 0.02f});
      s.tips.push_back(fork);
    }
    s.tips.push_back(to);
  }
  return s;
}

void Roots(MeshBuilder& b, Prng& rng, glm::vec3 base, float radius, int count, const engine::Color& color) {
  for (int i = 0; i < count; ++i) {
    float heading = rng.Range(0.0f, glm::two_pi<float>());
    glm::vec3 to = base + Heading(heading, 0) * radius * rng.Range(2.0f, 2.8f) - glm::vec3(0, 0.02f, 0);
    b.Limb(base + glm::vec3(0, radius * 1.2f, 0), to, radius * 0.55f, radius * 0.15f, 4, color);
  }
}

// Read in two ways, depending on LivingTreePlan::pine. For a pine, centre is the middle of a
// tier's base and radii.y its full height; otherwise they are the centre and radii of a leafy
// blob.
struct Crown {
  glm::vec3 centre;
  glm::vec3 radii;
};

struct LivingTreePlan {
  bool pine;
  float trunkHeight;
  std::vector<Crown> crowns;
};

// Settles everything that the mesh and the leaf spots must agree on. Each of them then uses a
// generator of its own for the details, so a change to the colours or tufts cannot move the
// crowns.
LivingTreePlan PlanLivingTree(std::uint32_t seed) {
  Prng rng(seed * 104729u + 5u);
  LivingTreePlan plan;
  plan.pine = rng.Unit() < 0.3f;
  glm::vec3 base(C, 0, C);
  glm::vec3 out = Heading(OUTWARD, 0);
  if (plan.pine) {
    plan.trunkHeight = rng.Range(0.3f, 0.4f);
    float r = rng.Range(0.44f, 0.52f);
    float y = plan.trunkHeight;
    for (int tier = 0; tier < 3; ++tier) {
      float h = r * 1.3f;
      plan.crowns.push_back({base + glm::vec3(0, y, 0), {r, h, r}});
      // The next tier starts at 62% of this one's height, so the tiers overlap. With a trunk of
      // 0.35 and r = 0.5 they start at 0.35, 0.75 and 1.05, and the tree ends at about 1.41.
      y += h * 0.62f;
      r *= 0.74f;
    }
  } else {
    plan.trunkHeight = rng.Range(0.75f, 0.95f);
    float r = rng.Range(0.45f, 0.55f);
    glm::vec3 c = base + glm::vec3(0, plan.trunkHeight + r * 0.8f, 0) + out * 0.08f;
    plan.crowns.push_back({c, {r, r * 0.9f, r}});
    // This crown has to stay second in the list: the mesh runs a side limb to crowns[1].
    plan.crowns.push_back({c + Heading(OUTWARD + rng.Range(0.8f, 1.4f), 0) * r * 0.6f + glm::vec3(0, -0.12f, 0),
                           glm::vec3(r * 0.7f)});
    plan.crowns.push_back({c + Heading(OUTWARD - rng.Range(0.8f, 1.4f), 0) * r * 0.6f + glm::vec3(0, -0.08f, 0),
                           glm::vec3(r * 0.65f)});
    plan.crowns.push_back({c + glm::vec3(0, r * 0.7f, 0) + out * 0.05f, glm::vec3(r * 0.6f)});
    // The blobs' jitter may push a face out by a tenth of the radius.
    for (Crown& crown : plan.crowns) crown.centre = KeepOffRoads(crown.centre, crown.radii.x * 1.15f);
  }
  return plan;
}

void Tuft(MeshBuilder& b, Prng& rng, glm::vec3 at, float height, float spread, float bladeRadius) {
  int blades = rng.Int(3, 6);
  for (int i = 0; i < blades; ++i) {
    // The matrices apply in reverse order: a blade is tilted about x, then turned about y, then
    // moved. The turn after the tilt makes the blades lean in all directions, with their feet
    // still on the ground.
    glm::mat4 m = glm::translate(glm::mat4(1), at + glm::vec3(rng.Range(-spread, spread), 0, rng.Range(-spread, spread)));
    m = glm::rotate(m, rng.Range(0.0f, glm::two_pi<float>()), {0, 1, 0});
    m = glm::rotate(m, rng.Range(0.1f, 0.5f), {1, 0, 0});
    b.PushTransform(m);
    engine::Color c = Palette::Mix(Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng.Unit());
    b.Column(3, bladeRadius, 0, 0, height * rng.Range(0.7f, 1.1f), c, c, rng.Range(0.0f, 120.0f));
    b.PopTransform();
  }
}

// The height goes into the column's ends and not into the transform, so at.y is the underside of
// the flower head.
void Flower(MeshBuilder& b, Prng& rng, glm::vec3 at, float radius) {
  engine::Color c = rng.Unit() < 0.5f ? Palette::FLOWER : Palette::BLOSSOM;
  b.PushTransform(glm::translate(glm::mat4(1), {at.x, 0, at.z}));
  b.Column(5, radius, radius * 0.9f, at.y, at.y + radius * 0.4f, Palette::Shade(c, 0.85f), c, rng.Range(0.0f, 72.0f));
  b.PopTransform();
}

}  // namespace

static engine::MeshPtr BuildDeadTreeMesh(std::uint32_t seed) {
  Skeleton s = DeadTreeSkeleton(seed);
  MeshBuilder b;
  Prng rng(seed * 31u + 7u);
  for (const Branch& br : s.branches) {
    b.Limb(br.from, br.to, br.fromRadius, br.toRadius, 5, Palette::Shade(Palette::DEAD_WOOD, rng.Range(0.92f, 1.05f)));
  }
  Roots(b, rng, {C, 0, C}, 0.12f, 3, Palette::Shade(Palette::DEAD_WOOD, 0.85f));
  b.Blob({C, 0.02f, C}, {0.28f, 0.07f, 0.28f}, 0.25f, 0, rng, {Palette::MOSS, Palette::GRASS, 0.5f, 0.05f});
  return b.Build("DeadTree");
}

// The trunk's top comes first, then for each branch its fork, if it has one, before its own tip.
std::vector<glm::vec3> DeadTreeLeafSpots(std::uint32_t seed) { return DeadTreeSkeleton(seed).tips; }

// Centred on the local origin so that it can be placed straight on a leaf spot. The blossoms sit
// 0.22 out at a rising angle, so none is centred below the middle.
static engine::MeshPtr BuildLeafClusterMesh(std::uint32_t seed) {
  MeshBuilder b;
  Prng rng(seed * 2654435761u + 3u);
  int lumps = rng.Int(3, 5);
  for (int i = 0; i < lumps; ++i) {
    glm::vec3 c(rng.Range(-0.12f, 0.12f), rng.Range(-0.05f, 0.1f), rng.Range(-0.12f, 0.12f));
    float r = rng.Range(0.13f, 0.2f);
    engine::Color colour = Palette::Mix(Palette::LEAF, Palette::LEAF_LIGHT, rng.Unit() * 0.6f);
    b.Blob(c, {r, r * 0.85f, r}, 0.2f, 0, rng, {colour, Palette::LEAF_LIGHT, 0.6f, 0.07f});
  }
  int blossoms = rng.Int(2, 4);
  for (int i = 0; i < blossoms; ++i) {
    glm::vec3 c = Heading(rng.Range(0.0f, glm::two_pi<float>()), rng.Range(0.2f, 1.0f)) * 0.22f;
    b.Blob(c, glm::vec3(0.05f), 0.1f, 0, rng, {rng.Unit() < 0.6f ? Palette::BLOSSOM : Palette::FLOWER});
  }
  return b.Build("LeafCluster");
}

static engine::MeshPtr BuildLivingTreeMesh(std::uint32_t seed) {
  LivingTreePlan plan = PlanLivingTree(seed);
  MeshBuilder b;
  Prng rng(seed * 613u + 11u);
  glm::vec3 base(C, 0, C);
  if (plan.pine) {
    // The extra 0.3 ends the trunk inside the lowest tier, which is at least 0.57 tall, so its top
    // does not show.
    b.Limb(base, base + glm::vec3(0, plan.trunkHeight + 0.3f, 0), 0.1f, 0.07f, 5, Palette::BARK);
    for (const Crown& c : plan.crowns) {
      b.PushTransform(glm::translate(glm::mat4(1), c.centre));
      float phase = rng.Range(0.0f, 60.0f);
      // A tier is a short flared skirt with a cone on it. Both parts meet at 0.85 of the radius
      // and share one phase; with different phases their corners would not line up.
      b.Column(7, c.radii.x, c.radii.x * 0.85f, 0, c.radii.y * 0.12f, Palette::Shade(Palette::PINE, 0.85f),
               Palette::PINE, phase);
      b.Column(7, c.radii.x * 0.85f, 0.0f, c.radii.y * 0.12f, c.radii.y, Palette::Shade(Palette::PINE, rng.Range(0.95f, 1.08f)),
               Palette::PINE, phase);
      b.PopTransform();
    }
  } else {
    // The main crown reaches from 0.1 r below trunkHeight to 1.7 r above it, so the trunk's end at
    // 0.25 is buried in leaves.
    glm::vec3 top = base + glm::vec3(0, plan.trunkHeight + 0.25f, 0) + Heading(OUTWARD, 0) * 0.06f;
    b.Limb(base, top, 0.12f, 0.07f, 5, Palette::BARK);
    b.Limb(base + glm::vec3(0, plan.trunkHeight * 0.7f, 0), plan.crowns[1].centre, 0.05f, 0.03f, 4, Palette::BARK);
    for (const Crown& c : plan.crowns) {
      engine::Color colour = Palette::Mix(Palette::LEAF_DARK, Palette::LEAF, rng.Range(0.3f, 0.8f));
      b.Blob(c.centre, c.radii, 0.12f, 1, rng, {colour, Palette::Mix(colour, Palette::LEAF_LIGHT, 0.5f), 0.55f, 0.05f});
    }
  }
  Roots(b, rng, base, 0.1f, 3, Palette::BARK_DARK);
  Tuft(b, rng, base + glm::vec3(0.2f, 0, -0.15f), 0.18f, 0.08f, 0.028f);
  return b.Build(plan.pine ? "Pine" : "LivingTree");
}

std::vector<glm::vec3> LivingTreeLeafSpots(std::uint32_t seed) {
  LivingTreePlan plan = PlanLivingTree(seed);
  std::vector<glm::vec3> spots;
  Prng rng(seed * 977u + 1u);
  // One spot for each crown, in the plan's order: three for a pine, four otherwise. Headings stay
  // within 1.5 radians of outward, on the side away from the cell's centre.
  for (const Crown& c : plan.crowns) {
    float heading = OUTWARD + rng.Range(-1.5f, 1.5f);
    if (plan.pine) {
      // At 0.3 of its height the cone has narrowed to about 0.68 of the radius, so 0.7 puts the
      // spot just on its surface.
      spots.push_back(c.centre + Heading(heading, 0) * c.radii.x * 0.7f + glm::vec3(0, c.radii.y * 0.3f, 0));
    } else {
      // A unit direction multiplied by the radii axis by axis lands on the blob's ellipsoid,
      // before jitter.
      spots.push_back(c.centre + Heading(heading, rng.Range(0.2f, 0.9f)) * c.radii);
    }
  }
  return spots;
}

static engine::MeshPtr BuildLargeTreeMesh() {
  MeshBuilder b;
  Prng rng(4242);
  const glm::vec3 bend(0.05f, 1.4f, 0);
  const glm::vec3 fork(0.1f, 2.7f, 0.05f);
  b.Limb({0, 0, 0}, bend, 0.5f, 0.36f, 7, Palette::BARK);
  b.Limb(bend, fork, 0.36f, 0.26f, 7, Palette::BARK);
  Roots(b, rng, {0, 0, 0}, 0.4f, 6, Palette::BARK_DARK);
  std::vector<Crown> crowns;
  const int ring = 6;
  for (int i = 0; i < ring; ++i) {
    float heading = glm::two_pi<float>() * static_cast<float>(i) / ring + rng.Range(-0.25f, 0.25f);
    glm::vec3 c = glm::vec3(0, rng.Range(3.9f, 4.4f), 0) + Heading(heading, 0) * rng.Range(1.4f, 1.7f);
    float r = rng.Range(0.9f, 1.1f);
    crowns.push_back({c, {r, r * 0.78f, r}});
    // Stops at 70% of the way to the crown's centre, which is already within the crown's radii, so
    // the open end is hidden.
    b.Limb(fork, fork + (c - fork) * 0.7f, 0.17f, 0.07f, 5, Palette::BARK);
  }
  // Fills the gap above the middle of the ring, where the six outer crowns leave the fork open to
  // the sky.
  crowns.push_back({{0, 5.0f, 0}, {1.2f, 0.95f, 1.2f}});
  for (const Crown& c : crowns) {
    engine::Color colour = Palette::Mix(Palette::LEAF_DARK, Palette::LEAF, rng.Range(0.3f, 0.9f));
    b.Blob(c.centre, c.radii, 0.1f, 1, rng, {colour, Palette::Mix(colour, Palette::LEAF_LIGHT, 0.6f), 0.5f, 0.05f});
  }
  // Blossoms sit on the crowns' upper faces.
  for (int i = 0; i < 14; ++i) {
    // Relies on Int leaving out its upper bound, since crowns.size() is not a valid index.
    const Crown& c = crowns[static_cast<std::size_t>(rng.Int(0, static_cast<int>(crowns.size())))];
    glm::vec3 at = c.centre + Heading(rng.Range(0.0f, glm::two_pi<float>()), rng.Range(0.3f, 1.2f)) * c.radii * 0.98f;
    b.Blob(at, glm::vec3(0.13f), 0.15f, 0, rng, {Palette::BLOSSOM});
  }
  b.Blob({0, 0.02f, 0}, {1.0f, 0.12f, 1.0f}, 0.2f, 1, rng, {Palette::MOSS, Palette::GRASS, 0.5f, 0.05f});
  return b.Build("LargeTree");
}

static engine::MeshPtr BuildRockMesh(std::uint32_t seed) {
  MeshBuilder b;
  Prng rng(seed * 40503u + 9u);
  const BlobStyle mossy{Palette::STONE, Palette::MOSS, 0.72f, 0.07f};
  glm::vec3 radii(rng.Range(0.36f, 0.45f), rng.Range(0.3f, 0.42f), rng.Range(0.34f, 0.45f));
  // The centre is only 0.45 of the radius up, so more than half of the stone's lower part is below
  // ground.
  glm::vec3 main(1.22f, radii.y * 0.45f, 1.22f);
  b.Blob(main, radii, 0.22f, 0, rng, mossy);
  glm::vec3 side = main + Heading(OUTWARD + rng.Range(1.2f, 2.0f), 0) * (radii.x + 0.12f);
  b.Blob({side.x, 0.06f, side.z}, {0.2f, 0.16f, 0.18f}, 0.2f, 0, rng, mossy);
  // Subtracting main.y brings the tuft back down from the stone's centre to the ground.
  Tuft(b, rng, main + glm::vec3(-radii.x * 0.9f, -main.y, 0.1f), 0.2f, 0.06f, 0.028f);
  return b.Build("Rock");
}

static engine::MeshPtr BuildBoulderMesh(std::uint32_t seed) {
  MeshBuilder b;
  Prng rng(seed * 2654435761u + 77u);
  const BlobStyle crowned{Palette::STONE, Palette::MOSS, 0.55f, 0.07f};
  const BlobStyle bare{Palette::STONE_DARK, Palette::STONE, 0.7f, 0.08f};
  // A patch of bare earth under it: the cell reads as taken from any side.
  const std::vector<glm::vec3> patch = MeshBuilder::RegularRing(9, 1.3f, 0.02f, rng.Range(0.0f, 40.0f));
  b.Polygon(patch, Palette::SOIL_DARK);
  // The big stone sits a little sunk, so it grows out of the ground rather than rests on it.
  const glm::vec3 radii(rng.Range(0.95f, 1.05f), rng.Range(0.9f, 1.0f), rng.Range(0.85f, 0.95f));
  b.Blob({0, radii.y * 0.75f, 0}, radii, 0.18f, 0, rng, crowned);
  // A second stone leans on it, and pebbles lie round its foot at irregular headings.
  const float first = rng.Range(0.0f, glm::two_pi<float>());
  const glm::vec3 lean = Heading(first, 0) * (radii.x * 0.8f);
  b.Blob({lean.x, 0.4f, lean.z}, {0.55f, 0.5f, 0.5f}, 0.22f, 0, rng, crowned);
  for (int i = 0; i < 4; ++i) {
    // Starting 1.3 radians past the leaning stone and stepping by 1.25 puts the last pebble at
    // 5.05, still over a radian short of a full turn, so the pebbles keep clear of that stone. The
    // tufts below use 0.6 + 1.3 i, which falls into the gaps.
    const float heading = first + 1.3f + static_cast<float>(i) * 1.25f + rng.Range(-0.2f, 0.2f);
    const float size = rng.Range(0.18f, 0.3f);
    const glm::vec3 at = Heading(heading, 0) * (radii.x + size * 0.6f);
    b.Blob({at.x, size * 0.4f, at.z}, {size, size * 0.75f, size * 0.9f}, 0.25f, 0, rng, bare);
  }
  for (int i = 0; i < 5; ++i) {
    const glm::vec3 at = Heading(first + 0.6f + static_cast<float>(i) * 1.3f, 0) * (radii.x + 0.12f);
    Tuft(b, rng, at, 0.28f, 0.1f, 0.035f);
  }
  return b.Build("Boulder");
}

static engine::MeshPtr BuildGrassRingMesh() {
  MeshBuilder b;
  Prng rng(53);
  // Divided by the final scale so that the ring ends up 9 world units in radius once scaled; sizes
  // multiplied by unit likewise come out in world units.
  const float radius = 9.0f / NatureArt::GRASS_RING_FINAL_SCALE;
  const float unit = 1.0f / NatureArt::GRASS_RING_FINAL_SCALE;  // one world unit at the final scale
  const int tufts = 150;
  for (int i = 0; i < tufts; ++i) {
    // The jitter is under half a step, so neighbouring tufts never change places.
    float heading = glm::two_pi<float>() * (static_cast<float>(i) + rng.Range(-0.3f, 0.3f)) / tufts;
    float r = radius * rng.Range(0.94f, 1.06f);
    glm::vec3 centre = Heading(heading, 0) * r;
    // A low mound with blades leaning outwards, as if blown out by the burst.
    b.Blob(centre, glm::vec3(0.32f, 0.14f, 0.32f) * unit, 0.2f, 0, rng, {Palette::GRASS, Palette::GRASS_LIGHT, 0.6f});
    int blades = rng.Int(3, 6);
    for (int k = 0; k < blades; ++k) {
      float h = heading + rng.Range(-0.02f, 0.02f);
      glm::mat4 m = glm::translate(glm::mat4(1), Heading(h, 0) * (r + rng.Range(-0.2f, 0.2f) * unit));
      // Turning by -h points local x along the heading, and the next rotation tips the blade from
      // y towards that x, hence outwards.
      m = glm::rotate(m, -h, {0, 1, 0});
      m = glm::rotate(m, rng.Range(0.2f, 0.6f), {0, 0, -1});
      b.PushTransform(m);
      engine::Color c = Palette::Mix(Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng.Unit());
      b.Column(3, 0.09f * unit, 0, 0, rng.Range(0.45f, 0.8f) * unit, c, c, rng.Range(0.0f, 120.0f));
      b.PopTransform();
    }
    if (i % 4 == 0) Flower(b, rng, centre * 1.01f + glm::vec3(0, 0.12f * unit, 0), 0.08f * unit);
  }
  return b.Build("GrassRing");
}

static engine::MeshPtr BuildSideGrassMesh(std::uint32_t seed) {
  MeshBuilder b;
  Prng rng(seed * 7u + 1000u);
  // The step is drawn anew each time, so the number of tufts varies with the seed, roughly from 20
  // to 35 along the 12 units.
  for (float x = -6.0f; x < 6.0f; x += rng.Range(0.35f, 0.6f)) {
    float z = rng.Range(0.1f, 0.7f);
    Tuft(b, rng, {x, 0, z}, rng.Range(0.18f, 0.32f), 0.1f, 0.035f);
    if (rng.Unit() < 0.3f) {
      b.Blob({x + 0.15f, 0.02f, rng.Range(0.2f, 0.6f)}, {0.22f, 0.1f, 0.18f}, 0.2f, 0, rng,
             {Palette::GRASS, Palette::GRASS_LIGHT, 0.6f});
    }
    if (rng.Unit() < 0.35f) Flower(b, rng, {x + 0.1f, rng.Range(0.08f, 0.16f), z - 0.08f}, 0.05f);
  }
  return b.Build("SideGrass");
}

static engine::MeshPtr BuildCrystalMesh() {
  MeshBuilder b;
  // Built standing on y, then laid along +z.
  b.PushTransform(glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
  // Two six-sided cones set base to base at 0; after the quarter turn about x the glowing one
  // points along +z.
  b.Column(6, 0, 0.18f, -0.45f, 0, Palette::MAGIC, Palette::MAGIC_GLOW);
  b.Column(6, 0.18f, 0, 0, 0.45f, Palette::MAGIC_GLOW, Palette::WHITE);
  b.PopTransform();
  return b.Build("Crystal");
}

static engine::MeshPtr BuildBirdBodyMesh() {
  MeshBuilder b;
  Prng rng(7);
  b.Blob({0, 0, 0}, {0.065f, 0.055f, 0.13f}, 0.05f, 0, rng, {Palette::BIRD_BELLY, Palette::BIRD, 0.1f, 0.04f});
  b.Blob({0, 0.045f, 0.11f}, glm::vec3(0.055f), 0.05f, 0, rng, {Palette::BIRD, Palette::BIRD, 2, 0.04f});
  b.Limb({0, 0.04f, 0.155f}, {0, 0.03f, 0.21f}, 0.018f, 0.002f, 4, Palette::BEAK);
  const glm::vec3 tail[] = {{0, 0.01f, -0.1f}, {0.055f, 0.025f, -0.22f}, {-0.055f, 0.025f, -0.22f}};
  b.Plate(tail, 0.006f, Palette::BIRD);
  return b.Build("Bird");
}

// Only the wing towards +x. Its root edge lies on the local z axis, so turning it about z flaps it
// while the root stays in place.
static engine::MeshPtr BuildBirdWingMesh() {
  MeshBuilder b;
  const glm::vec3 wing[] = {{0, 0, 0.05f}, {0.16f, 0.05f, 0.02f}, {0.27f, 0.08f, -0.06f}, {0.12f, 0.03f, -0.08f},
                            {0, 0, -0.05f}};
  b.Plate(wing, 0.006f, Palette::Shade(Palette::BIRD, 1.1f));
  return b.Build("Bird Wing");
}

// Built once per process (per seed) and shared: every scene build asks for these.
engine::MeshPtr DeadTreeMesh(std::uint32_t seed) { return MadeOncePer<BuildDeadTreeMesh>(seed); }
engine::MeshPtr LeafClusterMesh(std::uint32_t seed) { return MadeOncePer<BuildLeafClusterMesh>(seed); }
engine::MeshPtr LivingTreeMesh(std::uint32_t seed) { return MadeOncePer<BuildLivingTreeMesh>(seed); }
engine::MeshPtr LargeTreeMesh() { return MadeOnce<BuildLargeTreeMesh>(); }
engine::MeshPtr RockMesh(std::uint32_t seed) { return MadeOncePer<BuildRockMesh>(seed); }
engine::MeshPtr BoulderMesh(std::uint32_t seed) { return MadeOncePer<BuildBoulderMesh>(seed); }
engine::MeshPtr GrassRingMesh() { return MadeOnce<BuildGrassRingMesh>(); }
engine::MeshPtr SideGrassMesh(std::uint32_t seed) { return MadeOncePer<BuildSideGrassMesh>(seed); }
engine::MeshPtr CrystalMesh() { return MadeOnce<BuildCrystalMesh>(); }
engine::MeshPtr BirdBodyMesh() { return MadeOnce<BuildBirdBodyMesh>(); }
engine::MeshPtr BirdWingMesh() { return MadeOnce<BuildBirdWingMesh>(); }

}  // namespace art
