// Small solver levels shared by the solver's and the difficulty measure's tests.
//
//   using namespace solver_levels;
//   SolverLevel level = ColumnLevel(Pieces({N | S, N | S, N | S, N | S}));
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "game/board/piece_kit.h"
#include "game/board/level_solver.h"

namespace solver_levels {

constexpr unsigned N = PieceKit::NORTH;
constexpr unsigned E = PieceKit::EAST;
constexpr unsigned S = PieceKit::SOUTH;
constexpr unsigned W = PieceKit::WEST;

// Pieces named P1, P2, ... with the given open sides as they land.
inline std::vector<SolverPiece> Pieces(std::initializer_list<unsigned> sides) {
  std::vector<SolverPiece> pieces;
  for (unsigned s : sides) pieces.push_back({"P" + std::to_string(pieces.size() + 1), s});
  return pieces;
}

// Start enters cell (1,0) from the south, end leaves cell (1,3) to the north.
inline SolverLevel ColumnLevel(std::vector<SolverPiece> pieces) {
  return {LevelSolver::FeedOf(-1, -2, 0), LevelSolver::FeedOf(0, 2, 180), std::move(pieces)};
}

// Start enters cell (0,0) from the south, end leaves cell (0,1) to the west.
inline SolverLevel CornerLevel(std::vector<SolverPiece> pieces) {
  return {LevelSolver::FeedOf(-2, -2, 0), LevelSolver::FeedOf(-2, 0, 90), std::move(pieces)};
}

}  // namespace solver_levels
