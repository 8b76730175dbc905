// The three stone bases a road starts and ends at. Centred on the local origin (the cell
// centre at y = 0), about 2.6 across, their walkable top at BaseArt::TOP. The centre is kept
// clear for the character; ornaments stand towards the +x/+z corner. Each stands on its own
// block of earth reaching down to the forest floor (ForestFloorArt::TOP).
//
//   mr.mesh = art::BaseMesh(1);   // 1 round shrine, 2 square gate, 3 hexagonal crystal
#pragma once
#include "engine/view/mesh.h"

namespace art {

struct BaseArt {
  static constexpr float TOP = 0.3f;
};

// Kinds outside 1..3 are brought into that range (clamped).
engine::MeshPtr BaseMesh(int kind);

}  // namespace art
