// A level record as the solver sees it: the two bases' feeds, the rocks' cells and the pieces
// the level offers, each with its open sides as it lands on the board at the level's starting
// world yaw. The
// floating pieces stand outside the turning world, so a world turned right lands them a
// quarter left per turn.
//
//   SolverResult r = LevelSolver::Solve(LevelModel::FromRecord(level));
//
// Yaws are taken as quarter turns; the level check refuses a record whose yaws are not.
#pragma once
#include "game/board/level_solver.h"
#include "game/level/level.h"

struct LevelModel {
  static SolverLevel FromRecord(const Data::Level& level);
  // The open sides, in the board's own frame, of a floating piece open on `openSides` at
  // yaw 0 once it lands on a board turned `worldYaw` degrees.
  static unsigned LandingSides(unsigned openSides, int worldYaw);
};
