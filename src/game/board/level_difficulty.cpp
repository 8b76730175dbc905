/*
 * Puts a number on how hard a level is. Measure starts from a finished solver result, then runs
 * the solver again for the board's three other yaws and, when needed, for a road to the middle
 * base. Its try count comes from PlainSearch, a depth-limited backtracking search that puts its
 * marks back whenever a branch fails. ShortestRoad gives both the first depth of that search and
 * the bar for shortRoadFails, and Tenths folds the counts into one score.
 */
#include "game/board/level_difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "game/board/level_model.h"
#include "game/board/piece_kit.h"
#include "game/board/verdict_search.h"

namespace {

constexpr std::array<unsigned, 4> SIDES = {PieceKit::NORTH, PieceKit::EAST, PieceKit::SOUTH, PieceKit::WEST};

class PlainSearch {
 public:
  explicit PlainSearch(const SolverLevel& level) : level_(level), used_(level.pieces.size(), false) {
    for (BoardCell rock : level.blocked) {
      // Rocks share taken_ with laid pieces but stay marked throughout: Extend clears only cells
      // it entered, and it never enters a rock.
      if (rock.OnBoard()) taken_[rock.column][rock.row] = true;
    }
  }

  long Run() {
    // A non-zero answer also proves the start cell free and on the board, which Extend relies on
    // when it marks that cell.
    const int shortest = LevelDifficulty::ShortestRoad(level_);
    if (shortest == 0) return 0;
    // With a shortest road of 3 and ten pieces there are up to eight rounds; with fewer pieces
    // than that road needs there is none, and the answer is 0.
    for (limit_ = shortest; limit_ <= static_cast<int>(level_.pieces.size()); ++limit_) {
      if (Extend(level_.start.cell, level_.start.side)) return tries_;
    }
    return 0;
  }

 private:
  // Lays a piece on `cell`, open towards `in`, and carries the road on through its other sides.
  bool Extend(BoardCell cell, unsigned in) {
    // Refusing before anything is marked leaves nothing to undo. Below, the marks are put back
    // only on failure, since success ends the whole search.
    if (laid_ == limit_) return false;
    ++laid_;
    taken_[cell.column][cell.row] = true;
    for (std::size_t p = 0; p < level_.pieces.size(); ++p) {
      if (used_[p] || SecondCopy(p)) continue;
      used_[p] = true;
      if (TryTurns(cell, in, level_.pieces[p].sides)) return true;
      used_[p] = false;
    }
    taken_[cell.column][cell.row] = false;
    --laid_;
    return false;
  }

  // Counts one try per distinct landing that opens towards `in`. A piece open north and east,
  // entered from the north, is tried twice: as it lands and in the one turn that opens it north
  // and west.
  bool TryTurns(BoardCell cell, unsigned in, unsigned sides) {
    std::array<unsigned, 4> tried{};
    std::size_t count = 0;
    for (int turns : {0, 1, -1, 2}) {
      unsigned open = PieceKit::TurnedSides(sides, turns);
      // A straight turned twice lands as it was: nothing new to try.
      if ((open & in) == 0 || std::find(tried.begin(), tried.begin() + count, open) != tried.begin() + count) continue;
      tried[count++] = open;
      ++tries_;
      for (unsigned out : SIDES) {
        if (out == in || (open & out) == 0) continue;
        if (cell == level_.end.cell && out == level_.end.side) return true;
        BoardCell next = LevelSolver::Step(cell, out);
        if (next.OnBoard() && !taken_[next.column][next.row] && Extend(next, PieceKit::TurnedSides(out, 2))) {
          return true;
        }
      }
    }
    return false;
  }

  // An earlier piece that lands the same way is still floating: trying this one repeats it.
  bool SecondCopy(std::size_t p) const {
    for (std::size_t q = 0; q < p; ++q) {
      if (!used_[q] && level_.pieces[q].sides == level_.pieces[p].sides) return true;
    }
    return false;
  }

  const SolverLevel& level_;
  std::vector<bool> used_;
  bool taken_[LevelSolver::SIZE][LevelSolver::SIZE] = {};
  long tries_ = 0;
  int limit_ = 0;  // pieces this round may lay
  int laid_ = 0;
};

}  // namespace

// The floors of 1 keep log2 away from zero. Five pieces, 4 turns, 1 decoy, 64 tries and 2
// solutions give 5 + 2 + 1 + 6 - 1 = 13, so 130.
int Difficulty::Tenths() const {
  double score = fewestPieces + fewestTurns / 2.0 + decoys + (shortRoadFails ? 2 : 0) +
                 std::log2(static_cast<double>(std::max(tries, 1L))) -
                 std::log2(static_cast<double>(std::max(solutions, 1)));
  return static_cast<int>(std::lround(score * 10));
}

int LevelDifficulty::ShortestRoad(const SolverLevel& level) {
  // With no piece laid any free cell can be crossed from any side to any other: a plain
  // breadth-first walk round the rocks.
  const auto open = [&](BoardCell c) { return c.OnBoard() && !level.Blocks(c); };
  if (!open(level.start.cell) || !open(level.end.cell)) return 0;
  // Counts start at 1 on the start cell, so 0 can mean not reached yet, and two feeds into the
  // same cell give a road of 1.
  int cells[LevelSolver::SIZE][LevelSolver::SIZE] = {};
  cells[level.start.cell.column][level.start.cell.row] = 1;
  std::deque<BoardCell> next{level.start.cell};
  while (!next.empty()) {
    const BoardCell cell = next.front();
    next.pop_front();
    const int here = cells[cell.column][cell.row];
    if (cell == level.end.cell) return here;
    for (unsigned side : SIDES) {
      const BoardCell step = LevelSolver::Step(cell, side);
      if (!open(step) || cells[step.column][step.row] != 0) continue;
      cells[step.column][step.row] = here + 1;
      next.push_back(step);
    }
  }
  return 0;
}

long LevelDifficulty::PlainTries(const SolverLevel& level) { return PlainSearch(level).Run(); }

SolverLevel LevelDifficulty::TurnedBoard(const SolverLevel& level, int quarterTurns) {
  SolverLevel turned = level;
  // Feeds are kept in the board's own frame and so stay as they are; only the landing of the
  // floating pieces shifts, against the board's turn.
  for (SolverPiece& p : turned.pieces) p.sides = PieceKit::TurnedSides(p.sides, -quarterTurns);
  return turned;
}

LevelDifficulty::Verdict LevelDifficulty::Judge(const Data::Level& record) {
  VerdictSearch search(record);
  while (!search.Step()) {
  }
  return search.Result();
}

Difficulty LevelDifficulty::Measure(const SolverLevel& level, const SolverResult& result,
                                    std::optional<BaseFeed> middle) {
  Difficulty d;
  d.fewestPieces = result.fewestPieces;
  d.fewestTurns = result.fewestTurns;
  d.solutions = result.routes;
  d.decoys = static_cast<int>(level.pieces.size()) - result.mostPieces;
  d.shortRoadFails = result.fewestPieces > ShortestRoad(level);
  d.tries = PlainTries(level);
  d.bestYawTurns = result.fewestTurns;
  // Yaw 0 is already in `result`. Turning the board never changes which crossings a piece can
  // cover, only at what cost, so these boards are solvable too and no unsolved 0 slips into the
  // minimum.
  for (int q = 1; q < 4; ++q) {
    SolverResult turned = LevelSolver::Solve(TurnedBoard(level, q));
    d.bestYawTurns = std::min(d.bestYawTurns, turned.fewestTurns);
  }
  if (middle && middle->cell.OnBoard()) {
    SolverLevel toMiddle = level;
    toMiddle.end = *middle;
    const auto& road = result.solution.placements;
    // Only the one road kept in `result.solution` is checked, and the extra solve is skipped when
    // that road already uses the middle cell.
    bool passes = std::any_of(road.begin(), road.end(), [&](const Placement& p) { return p.cell == middle->cell; });
    d.middleLure = !passes && LevelSolver::Solve(toMiddle).solvable;
  }
  return d;
}

