// Parts of a level button's block: a stone cube with grass on top. The block stands on its
// local origin, LevelBlockArt::HALF to each side and LevelBlockArt::HEIGHT tall. The parts
// are near-white so that the material colour gives each its style colour.
//
//   for i in 0..3: side i and side grass i are turned by 90 * i degrees about y
//   sides[i].mesh = art::LevelBlockSideMesh();  sideGrasses[i].mesh = art::LevelBlockSideGrassMesh();
//   topGrass.mesh = art::LevelBlockTopGrassMesh();
#pragma once
#include "engine/view/mesh.h"

namespace art {

struct LevelBlockArt {
  static constexpr float HALF = 1.2f;
  static constexpr float HEIGHT = 1.2f;
};

// One stone face of the block, in the plane z = HALF facing +z.
engine::MeshPtr LevelBlockSideMesh();
// The grass fringe that hangs over the top of that face.
engine::MeshPtr LevelBlockSideGrassMesh();
// The grass slab that covers the block, with a few tufts.
engine::MeshPtr LevelBlockTopGrassMesh();

}  // namespace art
