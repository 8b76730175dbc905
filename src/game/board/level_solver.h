// A level as a pure grid puzzle: which offered piece goes in which board cell, turned how, so
// that the start base's road reaches the end base through facing open ends.
//
//   SolverLevel level{LevelSolver::FeedOf(-1, -2, 0), LevelSolver::FeedOf(1, 2, 180), pieces};
//   SolverResult r = LevelSolver::Solve(level);
//   for (const Placement& p : r.solution.placements) ...   // road order, start to end
//
// Cells are counted in the board's own frame, before the level turns the world: column c has
// its centre at x = -4.5 + 3c, row r at z = -4.5 + 3r. The world's yaw plays no part in who
// touches whom: bases and placed pieces turn with the board, and a quarter turn maps the grid
// onto itself. What a yaw can change is how a floating piece lands on the board; the caller
// folds that into each piece's `sides`.
//
// One piece per cell (pieces sharing a cell show the invalid marker), and none on a cell a
// rock blocks: a road goes round rocks. A middle base has a
// single connector, so a road can end at it but never pass it: it cannot join start and end,
// and the solver leaves it out.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/level/cell.h"

struct BoardCell {
  int column = 0;
  int row = 0;

  bool OnBoard() const;
  bool operator==(const BoardCell&) const = default;
};

// Where a base's road meets the board: the cell it feeds, the side of that cell its exit
// lies on, and the cell under its pad (which must stay off the board).
struct BaseFeed {
  BoardCell cell;
  unsigned side = 0;
  BoardCell pad;

  bool operator==(const BaseFeed&) const = default;
};

struct SolverPiece {
  std::string name;
  unsigned sides = 0;  // open sides in the board's frame, as the piece lands before any turn

  bool operator==(const SolverPiece&) const = default;
};

struct Placement {
  int piece = 0;  // index into SolverLevel::pieces
  BoardCell cell;
  int quarterTurns = 0;  // from its landing orientation: -1 one left, 1 one right, 2 two right
};

struct Solution {
  std::vector<Placement> placements;  // road order, from the start base to the end base
  int turns = 0;                      // quarter turns in all
};

// A piece that stays where it lies: its cell and its open sides there, in the board's frame.
struct FixedPiece {
  BoardCell cell;
  unsigned sides = 0;
};

// A piece of SolverLevel::pieces that lies on the board now; its `sides` are as it lies.
struct LaidPiece {
  int piece = 0;
  BoardCell cell;
};

struct SolverLevel {
  BaseFeed start;
  BaseFeed end;
  std::vector<SolverPiece> pieces;
  std::vector<BoardCell> blocked{};  // cells rocks stand on; left out, none

  bool Blocks(BoardCell cell) const;
  bool operator==(const SolverLevel&) const = default;
};

struct SolverResult {
  bool solvedAtStart = false;  // the two exits meet with no piece at all
  bool solvable = false;
  int fewestPieces = 0;
  int fewestTurns = 0;  // over every solution, whatever its number of pieces
  int routes = 0;       // cell routes from start to end that the offered pieces can lay
  int mostPieces = 0;   // cells on the longest of those routes
  Solution solution;    // fewest pieces, then the fewest turns among those
};

class LevelSolver {
 public:
  static constexpr int SIZE = 4;  // cells per side of the board

  // The feed of a base standing at grid corner (3x, 0, 3y) with yaw `rot` (a multiple of 90).
  static BaseFeed FeedOf(int x, int y, int rot);
  // With `fixed` pieces the routes may cross their cells only as those pieces lie, and the
  // solution places the level's pieces on the other cells of the route.
  static SolverResult Solve(const SolverLevel& level, const std::vector<FixedPiece>& fixed = {});
  // One step towards a solution that keeps what the player has laid: the first piece to place
  // on a road that crosses every laid piece it needs as it lies; when the laid pieces allow
  // no such road, where to move the one laid piece whose moving leads to the shortest
  // solution; failing that, the first step of a fresh solution. Nothing when the board is
  // already solved or the level cannot be solved. Turns count from each piece's `sides`.
  static std::optional<Placement> NextStep(const SolverLevel& level, const std::vector<LaidPiece>& laid);
  // The board cells of a level record's cells, such as its rocks.
  static std::vector<BoardCell> CellsOf(const std::vector<Data::Cell>& cells);
  // The neighbouring cell through one side.
  static BoardCell Step(BoardCell cell, unsigned side);
  // A cell's centre in the board's own frame, at y = 0.
  static glm::vec3 CentreOf(BoardCell cell);
  // The cell whose centre is nearest to a point in the board's own frame.
  static BoardCell CellAt(glm::vec3 boardPoint);
  // The side a direction in the board's plane points to, or 0 when it points along none.
  static unsigned SideTowards(glm::vec3 direction);
  // Quarter turns, counted the shorter way, that make `sides` open every side of `need`;
  // -1, 0, 1 or 2, preferring no turn, then right, then left. NO_TURN when none does.
  static int TurnsToCover(unsigned sides, unsigned need);
  static constexpr int NO_TURN = 99;
};

