// The ten road pieces every level scene floats beside the board, in the order they pop in. A
// level offers those its blackList leaves; the scene builds them, the level check and the
// solver's model read them, so a level is judged by the pieces it will really show.
//
//   for (const FloatingPieces::Piece& piece : FloatingPieces::ALL)
//     if (!level.Hides(piece.name)) ...   // offered, open on piece.openSides at yaw 0
#pragma once
#include <string_view>

#include "game/board/piece_kit.h"

struct FloatingPieces {
  struct Piece {
    const char* name;    // the scene object's name, as a blackList names it
    unsigned openSides;  // at yaw 0; every floating piece starts at yaw 0
  };
  static constexpr Piece ALL[] = {
      {"Straight1", PieceKit::STRAIGHT}, {"Straight2", PieceKit::STRAIGHT}, {"Straight3", PieceKit::STRAIGHT},
      {"Corner1", PieceKit::CORNER},     {"Corner2", PieceKit::CORNER},     {"Corner3", PieceKit::CORNER},
      {"Corner4", PieceKit::CORNER},     {"Tee1", PieceKit::TEE},           {"Tee2", PieceKit::TEE},
      {"Cross1", PieceKit::CROSS},
  };

  // Whether one of the pieces carries exactly this name.
  static constexpr bool Named(std::string_view name) {
    for (const Piece& piece : ALL) {
      if (name == piece.name) return true;
    }
    return false;
  }
};
