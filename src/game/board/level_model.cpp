/*
 * Builds the solver's view of a level record, with the world yaw already folded into each offered
 * piece's sides. Pieces keep their floating order, which a placement's index refers to.
 */
#include "game/board/level_model.h"

#include "game/board/floating_pieces.h"
#include "game/board/piece_kit.h"

SolverLevel LevelModel::FromRecord(const Data::Level& level) {
  const Data::Base& start = level.startPoint;
  const Data::Base& end = level.endPoint;
  SolverLevel model{LevelSolver::FeedOf(start.x, start.y, start.rot), LevelSolver::FeedOf(end.x, end.y, end.rot), {},
                    LevelSolver::CellsOf(level.blocked)};
  for (const FloatingPieces::Piece& piece : FloatingPieces::ALL) {
    if (!level.Hides(piece.name)) model.pieces.push_back({piece.name, LandingSides(piece.openSides, level.rot)});
  }
  return model;
}

// Whole quarter turns only: 270 gives -3, and a remainder is dropped.
unsigned LevelModel::LandingSides(unsigned openSides, int worldYaw) {
  return PieceKit::TurnedSides(openSides, -(worldYaw / 90));
}
