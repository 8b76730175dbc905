// The sixteen pads of the ring round the board: the cells just off each edge where a base can
// stand and feed the board. A base's pad fixes its yaw, so a base on the ring is its pad alone.
//
//   std::optional<RingPad> pad = RingPad::Of(level.startPoint);   // nothing off the ring
//   Data::Base base = pad->Base("base-1");                        // x, y and rot for that pad
//   pad->Index();                                                 // 0 .. COUNT - 1
//
// Pads are numbered by edge, then along it: the south edge (bases facing north, yaw 0) from
// column 0 to 3, the west edge (yaw 90) from row 0 to 3, the north edge (yaw 180) from column
// 0 to 3 and the east edge (yaw 270) from row 0 to 3. Each feeds `fedColumn`, `fedRow`: the
// board cell in front of it. Cells count as in the board's own frame (column 0 at x = -4.5,
// row 0 at z = -4.5), before the level turns the world.
#pragma once
#include <optional>
#include <string>

#include "game/level/base.h"

struct RingPad {
  static constexpr int PER_EDGE = 4;
  static constexpr int COUNT = 4 * PER_EDGE;

  int edge = 0;   // 0 south, 1 west, 2 north, 3 east: the base's yaw in quarter turns
  int along = 0;  // the fed cell's column (south, north) or row (west, east)

  static RingPad FromIndex(int index);
  // The pad a base stands on, taking its yaw in any quarter turn (-90 is 270); nothing when
  // its place and yaw leave it on no pad.
  static std::optional<RingPad> Of(const Data::Base& base);

  int Index() const { return edge * PER_EDGE + along; }
  int Yaw() const { return 90 * edge; }
  int FedColumn() const;
  int FedRow() const;
  // An enabled base of this template on the pad.
  Data::Base Base(std::string templateName) const;

  bool operator==(const RingPad&) const = default;
};
