// Meshes of the board: road tiles and the markers drawn over them. Each local origin is
// the cell centre at ground height (y = 0); +z is the tile's "north".
//
//   mr.mesh = art::RoadTileMesh({.north = true, .east = true});   // a corner
//   selector.mesh = art::SelectorMesh();
//   ground.mesh = art::BoardGroundMesh();               // on the board's world object
//
// Builders are pure: equal arguments give equal meshes. Build each once and share it.
#pragma once
#include "engine/view/mesh.h"

namespace art {

// Which edges of a road tile its path reaches: north +z, east +x, south -z, west -x. The
// board decides them (its pieces' open sides); the art only draws them.
struct RoadEnds {
  bool north = false;
  bool east = false;
  bool south = false;
  bool west = false;
};

// Sizes shared by the board's art, in world units.
struct BoardArt {
  static constexpr float CELL = 3.0f;
  static constexpr float TILE_HALF = 1.45f;       // grass tile, 2.9 across
  static constexpr float TILE_THICKNESS = 0.35f;  // below y = 0
  static constexpr float PATH_HALF_WIDTH = 0.45f;
  static constexpr float PATH_DEPTH = 0.06f;  // the path lies this far below the grass
  // The board's ground slab: its top just below the tiles' bottoms, a little wider than
  // the 4 x 4 cells. Its marks stand proud of it by less than the gap.
  static constexpr float GROUND_TOP = -(TILE_THICKNESS + 0.02f);
  static constexpr float GROUND_THICKNESS = 0.3f;
  static constexpr float GROUND_MARGIN = 0.1f;
};

// A grass tile (top at y = 0) with an earthen path from its centre to each end in `ends`.
// Closed sides carry a small bush, so every shape reads from its outline.
engine::MeshPtr RoadTileMesh(RoadEnds ends);
// Two low lanterns either side of a path's end with a bright line and a chevron between
// them, pointing along +z, the line just inside the local origin: place it at an open end's
// edge point (on a road tile's surface), turned so +z points out of the tile.
engine::MeshPtr OpenEndMarkerMesh();
// A raised white arrow on a dark base pointing along +z from its local origin, 0.75 long:
// place it at a tile's open edge, turned so +z points out of the tile.
engine::MeshPtr OpenSideArrowMesh();
// A bright raised frame just outside a tile's edge, with gold corners.
engine::MeshPtr SelectorMesh();
// A red frame and a cross along the tile's axes over a tile: the piece overlaps another.
// Seen from the board's diagonal camera the cross reads as an X.
engine::MeshPtr InvalidMarkerMesh();
// Four flat corner ticks of a cell, barely above the ground.
engine::MeshPtr WorldMarkerMesh();
// The board's ground, centred on the board's centre: the slab under the 4 x 4 cells with
// every cell's corner ticks on it.
engine::MeshPtr BoardGroundMesh();

}  // namespace art
