// Templates of the board's parts: the road pieces, the three bases, the flash effect and the
// world marker. Every part is built by one builder with its shape as a parameter. A template
// builds its art when it is made: make each once and copy it as often as needed.
//
//   engine::Template corner = PieceKit::Corner();
//   scene.Instantiate(corner, &nodeFloatingPaths, home, engine::Yaw(90));
//   scene.Instantiate(templateBase1, &nodeWorldBases, {3 * x, 0, 3 * y}, engine::Yaw(rot));
//   PieceKit::TurnedSides(PieceKit::CORNER, 1)   // EAST | SOUTH: the corner turned by 90
//
// Geometry (cell = 3 units; a piece's origin is its cell centre at y = 0; yaw 0 = as listed):
// - Sides: NORTH +z, EAST +x, SOUTH -z, WEST -x. A positive quarter turn moves each open
//   side one step round N -> E -> S -> W -> N.
// - Joint point of a side: the edge midpoint, 1.5 from the centre. Each open side carries a
//   connector (trigger sphere, r 0.3) and a waypoint (trigger sphere, r 0.25) there; the
//   centre carries one more waypoint, listed as linked to every end waypoint and back.
//   Facing open ends of neighbouring cells share their joint point, so their connectors and
//   their waypoints overlap. Any other two joint points of different cells are at least
//   2.12 apart (diagonal or across a centre), a centre is 1.5 from every joint point: no
//   link across a gap, a closed side or a diagonal.
// - Model detector: a trigger box 2.8 across, so pieces in one cell overlap and neighbours
//   keep a 0.2 gap. Touch box on the root: 2.9 across, under a Body, so the touch ray
//   resolves any part of a piece to its root. While floating, a larger touch sphere too.
// - Base: its origin is a grid corner (the level file's (3x, 0, 3y)). Facing +z at yaw 0,
//   its pad is the cell behind-right of the corner (centre (1.5, 0, -1.5)), the centre
//   waypoint stands on the pad, and its one connector and exit waypoint sit at (1.5, 0, 0),
//   the joint point of the pad's front edge. So a base feeds the cell ahead-right of its
//   corner (centre (1.5, 0, 1.5)) through that cell's SOUTH side, turned with the base's
//   yaw. The character waits at the corner, one half cell beside the exit. Keep the pad off
//   the board: a piece dropped on it would meet the exit too.
#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/object_template.h"
#include "game/board/side.h"

struct PieceKit {
  using Side = ::Side;
  static constexpr Side NORTH = North;
  static constexpr Side EAST = East;
  static constexpr Side SOUTH = South;
  static constexpr Side WEST = West;
  static constexpr unsigned ALL_SIDES = NORTH | EAST | SOUTH | WEST;

  // Open sides of the road shapes at yaw 0.
  static constexpr unsigned STRAIGHT = NORTH | SOUTH;
  static constexpr unsigned CORNER = NORTH | EAST;
  static constexpr unsigned TEE = WEST | NORTH | EAST;
  static constexpr unsigned CROSS = ALL_SIDES;

  static constexpr float CELL = 3;
  static constexpr float JOINT_DISTANCE = CELL / 2;  // centre to a side's joint point
  static constexpr float CONNECTOR_RADIUS = 0.3f;
  static constexpr float WAYPOINT_RADIUS = 0.25f;
  static constexpr float MODEL_BOX_SIZE = 2.8f;
  static constexpr float TOUCH_BOX_SIZE = 2.9f;
  // The floating piece's larger touch sphere (Path::floatingTouch); a scene may size it to
  // its layout.
  static constexpr float FLOATING_TOUCH_RADIUS = 2;
  static constexpr float BOX_HEIGHT = 0.5f;
  static constexpr float BOX_CENTRE_Y = -0.15f;  // a tile's top is at y = 0, its body below
  // A base's parts relative to its corner, facing +z.
  static constexpr glm::vec3 BASE_PAD_CENTRE{1.5f, 0, -1.5f};
  static constexpr glm::vec3 BASE_EXIT{1.5f, 0, 0};
  static constexpr float BASE_MODEL_YAW = 90;  // the art's ornaments go to the back, off the road
  static constexpr float FLASH_LIFT = 0.05f;   // just above the tile, never hidden in it
  static constexpr float HILIGHT_SIZE = 0.8f;  // the "Center" glow, before its scale of 2
  // The held piece's open-side arrows reach this far into the neighbouring cell's half.
  static constexpr float OPEN_SIDE_ARROW_SCALE = 1.7f;

  static engine::Template Straight();
  static engine::Template Corner();
  static engine::Template Tee();
  static engine::Template Cross();
  // A road piece named `name` with the given open sides at yaw 0.
  static engine::Template Piece(const std::string& name, unsigned openSides);
  // "base-1", "base-2" or "base-3" for kind 1, 2 or 3.
  static engine::Template Base(int kind);
  // The pick-up and drop flash (a RectEffect).
  static engine::Template RectFlash();
  static engine::Template WorldMarker();

  // `sides` after `quarterTurns` positive (clockwise) quarter turns; any integer works.
  static unsigned TurnedSides(unsigned sides, int quarterTurns);
  // Unit vector from a cell centre towards the given single side.
  static glm::vec3 SideDirection(Side side);
};
