// The forest's ground round the board: a wide slab of meadow with a square hole that the
// board's own ground fills, its top just under the board's grass so the board's slab hides
// the seam, and a skirt of soil round its wavy rim. A dry look for the sleeping forest and a
// green one for the forest that came back; and a low green knoll for the large tree, which
// stands beyond the slab's far corner.
//
//   floor.mesh = art::ForestFloorMesh(false);             // centred on the board, y = 0
//   knoll.mesh = art::KnollMesh();                        // centred under the large tree
//   if (distance < art::ForestFloorArt::Reach(angle)) ... // on the ground in that direction
#pragma once
#include "engine/view/mesh.h"

namespace art {

struct ForestFloorArt {
  // Just under the board's ground top (BoardArt::GROUND_TOP).
  static constexpr float TOP = -0.38f;
  // Inside the board's slab, which is 6.1 from the centre: the slab covers the hole's edge.
  static constexpr float HOLE_HALF = 6.0f;
  // The rim: a square with rounded corners, waving outwards by up to RIM_WAVE.
  static constexpr float HALF = 11.2f;
  static constexpr float CORNER_RADIUS = 7.5f;
  static constexpr float RIM_WAVE = 0.35f;
  static constexpr float SKIRT = 0.55f;  // soil showing below the rim
  // The knoll: a wavy disc, flat on top round its middle.
  static constexpr float KNOLL_RADIUS = 3.2f;
  static constexpr float KNOLL_TOP = 0.12f;  // above TOP

  // How far from the centre the ground reaches at least, in the direction `radians` (from +x
  // towards +z).
  static float Reach(float radians);
};

engine::MeshPtr ForestFloorMesh(bool green);
engine::MeshPtr KnollMesh();

}  // namespace art
