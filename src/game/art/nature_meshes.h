// Meshes of the forest around and on the board. Decorations placed at a cell centre (trees,
// rocks) keep their mass near the cell's +x/+z corner, so that turning them by quarter turns
// picks a corner and the road through the cell stays visible.
//
//   mr.mesh = art::DeadTreeMesh(seed);
//   for (glm::vec3 spot : art::DeadTreeLeafSpots(seed)) { /* a leaf object with LeafClusterMesh */ }
//
// The same seed always gives the same shape.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/view/mesh.h"

namespace art {

struct NatureArt {
  static constexpr float CORNER = 1.15f;  // trunks stand at (CORNER, 0, CORNER) from the cell centre
  // Seen from above, whatever rises higher than LOW stays at least ROAD_CLEAR away from the
  // cell's two centre lines (the cell's own and its neighbours'), where roads run.
  static constexpr float LOW = 0.3f;
  static constexpr float ROAD_CLEAR = 0.6f;
  static constexpr float LEAF_CLUSTER_RADIUS = 0.3f;
  static constexpr float GRASS_RING_FINAL_SCALE = 53.0f;
  static constexpr glm::vec3 BIRD_WING_HINGE{0.04f, 0.03f, 0};
};

// A bare tree, about 2 units tall, its trunk near the +x/+z corner.
engine::MeshPtr DeadTreeMesh(std::uint32_t seed);
// Where the dead tree of `seed` has its branch tips: the places for its leaf clusters.
std::vector<glm::vec3> DeadTreeLeafSpots(std::uint32_t seed);
// A clump of leaves with a few blossoms, centred on the local origin, about 0.55 across:
// it blooms by scaling from 0 to 1 about that point.
engine::MeshPtr LeafClusterMesh(std::uint32_t seed);
// A living tree near the +x/+z corner: a round broadleaf or a pine, by seed; about 2 tall.
engine::MeshPtr LivingTreeMesh(std::uint32_t seed);
// Points on the living tree's crown where extra leaf clusters may bloom.
std::vector<glm::vec3> LivingTreeLeafSpots(std::uint32_t seed);
// A grand old tree centred on the origin, about 5.5 tall and 5 across.
engine::MeshPtr LargeTreeMesh();
// A mossy rock at the +x/+z corner with a smaller stone beside it; under 0.5 tall. Kept in
// one clump, so its contact shadow stays one small patch.
engine::MeshPtr RockMesh(std::uint32_t seed);
// A boulder that blocks a board cell, centred on the origin and standing on y = 0: a big
// grey stone with a mossy crown, about 2.2 across and 1.7 tall, a second one leaning on it,
// pebbles and grass at its foot, on a patch of bare earth 2.6 across. Far taller than a road
// tile, so it reads as an obstacle at once.
engine::MeshPtr BoulderMesh(std::uint32_t seed);
// Tufts of grass and flowers on a ring around the origin, built for a uniform scale that
// grows to GRASS_RING_FINAL_SCALE: at that scale the ring has a radius of about 9 (just
// outside the board's corners) and its blades stand under a unit tall. At scale 1 it is a speck.
engine::MeshPtr GrassRingMesh();
// A strip of low grass and flowers along one board side: x from -6 to 6, outward along +z
// from 0 to 0.8, under 0.35 tall. Turn it by quarter turns for the other sides.
engine::MeshPtr SideGrassMesh(std::uint32_t seed);
// A glowing six-sided crystal, a double cone 0.9 tall and 0.36 across, centred on the origin
// with its long axis along +z, so that turning it about its own z axis spins it in place.
engine::MeshPtr CrystalMesh();
// A small bird's body, about 0.35 long, facing +z, centred on itself; its wings are separate
// so they can beat.
engine::MeshPtr BirdBodyMesh();
// The bird's right wing, about 0.27 long, hinged at its local origin; place it at
// NatureArt::BIRD_WING_HINGE on the body and mirror it in x for the left wing.
engine::MeshPtr BirdWingMesh();

}  // namespace art
