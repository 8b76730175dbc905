// A level as the choices that change play: the world's starting turn, the ring pad of each
// base, how many pieces of each shape are offered and the rocks. It is what a level code
// carries and what the workshop edits; a layout with both bases placed is a level record.
//
//   std::optional<LevelLayout> layout = LevelLayout::Of(record);   // nothing: a base off the pads
//   layout->offered[LevelLayout::ShapeOf(PieceKit::CORNER)] = 2;
//   Data::Level level = *layout->Record();                          // start base-1, end base-2, middle base-3
//
// Shapes are the scene's floating pieces grouped by their open sides, in the scene's order
// (straight, corner, tee, cross); the offered copies of a shape are its first ones.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/level/level.h"
#include "game/level/ring_pad.h"

struct LevelLayout {
  static constexpr int SHAPES = 4;
  static constexpr int CELLS = 16;  // of the board, one rock bit each: bit column + 4 * row

  int yawTurns = 0;  // 0 .. 3, the world's starting yaw in quarter turns
  std::optional<RingPad> start;
  std::optional<RingPad> end;
  std::optional<RingPad> middle;
  std::array<int, SHAPES> offered{};
  std::uint16_t rocks = 0;

  // The layout of a record whose bases stand on pads and whose world yaw is a quarter turn.
  static std::optional<LevelLayout> Of(const Data::Level& level);
  // The record, once both bases are placed.
  std::optional<Data::Level> Record() const;

  // How many pieces of shape `shape` the scene floats, and the shape's open sides at yaw 0.
  static int Copies(int shape);
  static unsigned OpenSides(int shape);

  bool operator==(const LevelLayout&) const = default;
};
