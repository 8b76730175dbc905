// How hard a level is for a player, read off the grid puzzle alone: what the solver finds over
// every road, what a plain search in the player's own order has to try before the bases join,
// and what the starting yaw, a middle base and the rocks add.
//
//   LevelDifficulty::Verdict v = LevelDifficulty::Judge(record);    // a level record in
//   if (v.problem) show(v.problem->Text());                         // why it cannot be played
//   else show(v.difficulty.Tenths());                               // the measure, in tenths
//
//   SolverLevel level = session.Model();                            // or a model already solved
//   Difficulty d = LevelDifficulty::Measure(level, LevelSolver::Solve(level), middleFeed);
//
// Score = fewest pieces + fewest turns / 2 + decoys + 2 when the short road fails
//         + log2(tries of the plain search) - log2(solutions).
// Pieces and turns are the work a level asks for; decoys and a short road that fails are the
// traps; the plain search's tries stand for the dead ends a player meets on the way; every extra
// solution halves the hunt.
#pragma once
#include <optional>

#include "game/board/level_solver.h"
#include "game/level/level.h"
#include "game/level/level_check.h"

struct Difficulty {
  int fewestPieces = 0;
  int fewestTurns = 0;          // at the starting yaw
  int solutions = 0;            // distinct roads, whichever copy of a shape fills a cell and however
                                // a piece is turned so long as the road's sides stay open
  int decoys = 0;               // offered pieces that even the longest solution leaves over
  bool shortRoadFails = false;  // no road of the fewest cells the bases and rocks allow can be laid
  long tries = 0;               // pieces the plain search lays until the bases join
  int bestYawTurns = 0;         // fewest turns had the board first been turned to its best yaw
  bool middleLure = false;      // the pieces can reach the middle base, but the fewest-pieces road
                                // leaves its cell alone

  int Tenths() const;
};

class LevelDifficulty {
 public:
  // The record check's verdict on a level and, when it can be played, how hard it is.
  struct Verdict {
    std::optional<LevelCheck::Problem> problem;  // why it cannot be played; then no difficulty
    Difficulty difficulty;
    SolverResult result;  // the solver's answer, with a road of the fewest pieces
  };
  static Verdict Judge(const Data::Level& record);
  // `middle` is the middle base's feed when the level has one. `result` must be solvable.
  static Difficulty Measure(const SolverLevel& level, const SolverResult& result,
                            std::optional<BaseFeed> middle = std::nullopt);
  // Cells on the shortest road between the two feeds round the rocks, on a board with no
  // piece; 0 when the rocks leave none.
  static int ShortestRoad(const SolverLevel& level);
  // A depth-first search that lays the road from the start base on, trying the offered pieces
  // in the order they float (a second copy of a shape only once the first is on the board) and
  // each as it lands, then turned right, left, twice, never onto a rock. It allows itself the
  // fewest cells the bases and rocks allow first and one piece more each round. Returns the
  // pieces it laid until the end base's exit was reached, over all rounds; 0 when it never was.
  static long PlainTries(const SolverLevel& level);
  // The level as it plays after the board is turned `quarterTurns` right before any piece is
  // picked up: bases turn with the board, floating pieces do not.
  static SolverLevel TurnedBoard(const SolverLevel& level, int quarterTurns);
};

