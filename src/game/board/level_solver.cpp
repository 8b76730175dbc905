/*
 * Solves a level by walking every simple route of cells from the start feed to the end feed and
 * asking, for each, whether the offered pieces can cover it and at how few turns. CellRoutes does
 * the walking and keeps the totals and the best road; Matcher does the assigning and remembers its
 * answers by crossing counts, since the order of cells does not alter the cost. NextStep builds
 * its hints by solving again with some laid pieces fixed and the others handed back as free.
 */
#include "game/board/level_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/orientation.h"
#include "game/board/piece_kit.h"

namespace {

constexpr std::array<unsigned, 4> SIDES = {PieceKit::NORTH, PieceKit::EAST, PieceKit::SOUTH, PieceKit::WEST};
// The six ways a road crosses a cell: two of its sides.
constexpr std::array<unsigned, 6> CROSSINGS = {PieceKit::NORTH | PieceKit::EAST,  PieceKit::EAST | PieceKit::SOUTH,
                                               PieceKit::SOUTH | PieceKit::WEST,  PieceKit::WEST | PieceKit::NORTH,
                                               PieceKit::NORTH | PieceKit::SOUTH, PieceKit::EAST | PieceKit::WEST};
// Stands for "cannot be covered". A quarter of the int range leaves room to add a turn count to it
// without overflow, as Choices does.
constexpr int NO_COST = std::numeric_limits<int>::max() / 4;

unsigned Opposite(unsigned side) { return PieceKit::TurnedSides(side, 2); }

// Weigh and Lay index with the result directly, so `sides` must be two different sides. Walk keeps
// to this by skipping `out == in`, provided the start feed's side is a single side.
int CrossingIndex(unsigned sides) {
  for (std::size_t i = 0; i < CROSSINGS.size(); ++i) {
    if (CROSSINGS[i] == sides) return static_cast<int>(i);
  }
  return -1;
}

// Half the span between the outer centres, negated: with cells 3 wide and 4 to a side, -3 * 3 / 2
// = -4.5.
constexpr float FIRST_CENTRE = -PieceKit::CELL * (LevelSolver::SIZE - 1) / 2;

BoardCell CellAt(glm::vec3 centre) {
  return {static_cast<int>(std::lround((centre.x - FIRST_CENTRE) / PieceKit::CELL)),
          static_cast<int>(std::lround((centre.z - FIRST_CENTRE) / PieceKit::CELL))};
}

// A base's exit point in half cells; two exits meet exactly when these are equal.
std::array<int, 2> JointOf(const BaseFeed& feed) {
  // A cell's centre is at 2c + 1 and its edges one half cell to either side. The edge between
  // columns 1 and 2 is therefore 4 seen from both, 3 + 1 and 5 - 1, with no float comparison.
  glm::vec3 d = PieceKit::SideDirection(static_cast<PieceKit::Side>(feed.side));
  return {2 * feed.cell.column + 1 + static_cast<int>(d.x), 2 * feed.cell.row + 1 + static_cast<int>(d.z)};
}

// Which pieces go to the crossings of one route, at the fewest turns. Routes with the same
// count of each crossing share one answer.
class Matcher {
 public:
  using Counts = std::array<int, CROSSINGS.size()>;
  // A failed match is remembered as well, with crossingOfPiece left empty, so `cost` has to be
  // checked before any piece is looked up.
  struct Answer {
    int cost = NO_COST;
    std::vector<int> crossingOfPiece;  // per piece: index into CROSSINGS, or -1 when unused
  };

  // Works out the turns for every piece and crossing once, as the search reads them over and over.
  // `pieces` is held by reference and must outlive the matcher.
  explicit Matcher(const std::vector<SolverPiece>& pieces) : pieces_(pieces) {
    for (const SolverPiece& p : pieces) {
      std::array<int, CROSSINGS.size()> row{};
      for (std::size_t k = 0; k < CROSSINGS.size(); ++k) row[k] = LevelSolver::TurnsToCover(p.sides, CROSSINGS[k]);
      turns_.push_back(row);
    }
  }

  // The returned reference stays good across later calls, because a std::map does not move its
  // entries when it grows.
  const Answer& Match(const Counts& counts) {
    auto found = answers_.find(counts);
    if (found != answers_.end()) return found->second;
    Answer answer;
    best_.clear();
    answer.cost = Best(0, counts);
    if (answer.cost < NO_COST) answer.crossingOfPiece = Choices(counts);
    return answers_.emplace(counts, answer).first->second;
  }

 private:
  // Packs the piece index and the six counts as digits in base 17. A route visits a cell at most
  // once, so no count exceeds 16 and no two states share a key. With ten pieces the key stays
  // under 242 million, which a 32-bit long can hold.
  static long Key(std::size_t piece, const Counts& counts) {
    long key = static_cast<long>(piece);
    for (int c : counts) key = key * (LevelSolver::SIZE * LevelSolver::SIZE + 1) + c;
    return key;
  }

  // Fewest turns to cover `counts` with pieces from `piece` on.
  int Best(std::size_t piece, const Counts& counts) {
    int needed = 0;
    for (int c : counts) needed += c;
    if (needed == 0) return 0;
    // Also the end of the recursion: past the last piece 0 is less than `needed`, so turns_ is not
    // read out of range.
    if (static_cast<int>(pieces_.size() - piece) < needed) return NO_COST;
    long key = Key(piece, counts);
    auto found = best_.find(key);
    if (found != best_.end()) return found->second;
    // First the cost of leaving this piece unused, then below of spending it on each kind of
    // crossing still needed.
    int best = Best(piece + 1, counts);
    for (std::size_t k = 0; k < CROSSINGS.size(); ++k) {
      int turns = turns_[piece][k];
      if (counts[k] == 0 || turns == LevelSolver::NO_TURN) continue;
      Counts rest = counts;
      --rest[k];
      int restCost = Best(piece + 1, rest);
      if (restCost < NO_COST) best = std::min(best, std::abs(turns) + restCost);
    }
    best_[key] = best;
    return best;
  }

  // Walks the table Best filled in, preferring the earliest pieces.
  std::vector<int> Choices(Counts counts) {
    std::vector<int> choice(pieces_.size(), -1);
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
      // The target is the cheapest finish from here. A piece is used as soon as some crossing
      // still reaches that target; when none does, leaving it out must, so the next piece faces
      // the same target.
      int target = Best(piece, counts);
      for (std::size_t k = 0; k < CROSSINGS.size(); ++k) {
        int turns = turns_[piece][k];
        if (counts[k] == 0 || turns == LevelSolver::NO_TURN) continue;
        Counts rest = counts;
        --rest[k];
        if (std::abs(turns) + Best(piece + 1, rest) == target) {
          choice[piece] = static_cast<int>(k);
          counts = rest;
          break;
        }
      }
    }
    return choice;
  }

  const std::vector<SolverPiece>& pieces_;
  std::vector<std::array<int, CROSSINGS.size()>> turns_;
  std::map<Counts, Answer> answers_;
  std::map<long, int> best_;
};

struct Crossing {
  BoardCell cell;
  unsigned sides;
  bool laid;  // crossed by a piece that stays where it lies
};

// Every simple route of cells from the start's cell to the end's, each weighed by Matcher.
class CellRoutes {
 public:
  CellRoutes(const SolverLevel& level, const std::vector<FixedPiece>& fixed) : level_(level), matcher_(level.pieces) {
    for (const FixedPiece& f : fixed) {
      // The extra bit keeps the entry non-zero even for a piece with no open side, so Walk still
      // sees the cell as laid.
      if (f.cell.OnBoard()) fixed_[f.cell.column][f.cell.row] = f.sides | FIXED;
    }
  }

  SolverResult Run() {
    const auto open = [&](BoardCell c) { return c.OnBoard() && !level_.Blocks(c); };
    if (open(level_.start.cell) && open(level_.end.cell)) Walk(level_.start.cell, level_.start.side);
    result_.solvable = result_.routes > 0;
    if (!result_.solvable) result_.fewestTurns = 0;
    return result_;
  }

 private:
  // Depth-first with backtracking: the visited mark and the route entry are taken back on the way
  // out, so a cell is barred only within the current route. `cell` must be on the board and free
  // of rocks, which Run and the check before the recursion see to.
  void Walk(BoardCell cell, unsigned in) {
    visited_[cell.column][cell.row] = true;
    const unsigned fixed = fixed_[cell.column][cell.row];
    for (unsigned out : SIDES) {
      if (out == in) continue;
      // A laid piece is crossed only the way it lies, with no turn.
      if (fixed && (fixed & (in | out)) != (in | out)) continue;
      route_.push_back({cell, in | out, fixed != 0});
      // A road stops in the end cell: it counts if it leaves through the end base's side, and is
      // dropped otherwise, never led on to another cell.
      if (cell == level_.end.cell) {
        if (out == level_.end.side) Weigh();
      } else {
        BoardCell next = LevelSolver::Step(cell, out);
        if (next.OnBoard() && !visited_[next.column][next.row] && !level_.Blocks(next)) Walk(next, Opposite(out));
      }
      route_.pop_back();
    }
    visited_[cell.column][cell.row] = false;
  }

  // Only cells without a laid piece need one, so a road made wholly of laid pieces costs 0 and has
  // no placements.
  void Weigh() {
    Matcher::Counts counts{};
    int pieces = 0;
    for (const Crossing& c : route_) {
      if (c.laid) continue;
      ++counts[CrossingIndex(c.sides)];
      ++pieces;
    }
    const Matcher::Answer& answer = matcher_.Match(counts);
    if (answer.cost >= NO_COST) return;
    // Taken over all routes, apart from the kept solution: a road of 3 pieces with 2 turns and one
    // of 5 with none give fewestTurns 0, yet solution.turns 2. While `routes` is 0 the totals hold
    // no real value, so the count goes up only after both comparisons.
    if (result_.routes == 0 || answer.cost < result_.fewestTurns) result_.fewestTurns = answer.cost;
    result_.mostPieces = std::max(result_.mostPieces, pieces);
    bool better = result_.routes == 0 || pieces < result_.fewestPieces ||
                  (pieces == result_.fewestPieces && answer.cost < result_.solution.turns);
    ++result_.routes;
    if (!better) return;
    result_.fewestPieces = pieces;
    result_.solution = Lay(answer);
  }

  // Hands the matched pieces out to the route's cells, in road order.
  Solution Lay(const Matcher::Answer& answer) const {
    // Matcher settles only which kind of crossing each piece takes. Cells of the same kind are
    // interchangeable, so giving each the first unused piece of that kind keeps the total cost,
    // and there are exactly as many such pieces as cells.
    Solution s;
    s.turns = answer.cost;
    std::vector<bool> used(level_.pieces.size(), false);
    for (const Crossing& c : route_) {
      if (c.laid) continue;
      int k = CrossingIndex(c.sides);
      for (std::size_t p = 0; p < level_.pieces.size(); ++p) {
        if (used[p] || answer.crossingOfPiece[p] != k) continue;
        used[p] = true;
        s.placements.push_back(
            {static_cast<int>(p), c.cell, LevelSolver::TurnsToCover(level_.pieces[p].sides, c.sides)});
        break;
      }
    }
    return s;
  }

  const SolverLevel& level_;
  Matcher matcher_;
  SolverResult result_;
  static constexpr unsigned FIXED = 16;  // above every side bit: marks a cell with a laid piece
  std::vector<Crossing> route_;
  bool visited_[LevelSolver::SIZE][LevelSolver::SIZE] = {};
  unsigned fixed_[LevelSolver::SIZE][LevelSolver::SIZE] = {};
};

}  // namespace

bool BoardCell::OnBoard() const {
  return column >= 0 && column < LevelSolver::SIZE && row >= 0 && row < LevelSolver::SIZE;
}

bool SolverLevel::Blocks(BoardCell cell) const { return std::find(blocked.begin(), blocked.end(), cell) != blocked.end(); }

// The inverse of CellAt: columns 0 and 3 lie at x = -4.5 and 4.5.
glm::vec3 LevelSolver::CentreOf(BoardCell cell) {
  return {FIRST_CENTRE + PieceKit::CELL * static_cast<float>(cell.column), 0,
          FIRST_CENTRE + PieceKit::CELL * static_cast<float>(cell.row)};
}

// Picks a side within 60 degrees of the direction, ignoring height. For (3, 0, 1) the bar is about
// 1.58: the side along x scores 3 and passes, the one along z scores 1 and does not. On a diagonal
// two sides pass and the earlier in SIDES wins; a zero direction gives 0.
unsigned LevelSolver::SideTowards(glm::vec3 direction) {
  for (unsigned side : SIDES) {
    glm::vec3 d = PieceKit::SideDirection(static_cast<PieceKit::Side>(side));
    if (d.x * direction.x + d.z * direction.z > 0.5f * glm::length(glm::vec2(direction.x, direction.z))) return side;
  }
  return 0;
}

BaseFeed LevelSolver::FeedOf(int x, int y, int rot) {
  glm::vec3 corner{static_cast<float>(3 * x), 0, static_cast<float>(3 * y)};
  glm::quat yaw = engine::Yaw(static_cast<float>(rot));
  glm::vec3 exit = corner + yaw * PieceKit::BASE_EXIT;
  // The fed cell's centre lies half a cell beyond the exit, straight ahead of the base.
  glm::vec3 ahead = yaw * glm::vec3{0, 0, PieceKit::JOINT_DISTANCE};
  glm::vec3 centre = exit + ahead;
  // The side is seen from the cell, so it points back at the base. CellAt and SideTowards both
  // allow some slack, which absorbs the small float errors of the rotation.
  return {CellAt(centre), SideTowards(exit - centre), CellAt(corner + yaw * PieceKit::BASE_PAD_CENTRE)};
}

std::vector<BoardCell> LevelSolver::CellsOf(const std::vector<Data::Cell>& cells) {
  std::vector<BoardCell> board;
  for (const Data::Cell& c : cells) board.push_back({c.column, c.row});
  return board;
}

// May step off the board; callers test OnBoard before using the cell as an index.
BoardCell LevelSolver::Step(BoardCell cell, unsigned side) {
  glm::vec3 d = PieceKit::SideDirection(static_cast<PieceKit::Side>(side));
  return {cell.column + static_cast<int>(d.x), cell.row + static_cast<int>(d.z)};
}

// Tries the turns in order of preference and stops at the first that fits. A piece open north and
// south needs 1 to cover east and west, though -1 would do as well; it can never cover north and
// east, so that gives NO_TURN, a marker and not a cost.
int LevelSolver::TurnsToCover(unsigned sides, unsigned need) {
  for (int turns : {0, 1, -1, 2}) {
    if ((PieceKit::TurnedSides(sides, turns) & need) == need) return turns;
  }
  return NO_TURN;
}

SolverResult LevelSolver::Solve(const SolverLevel& level, const std::vector<FixedPiece>& fixed) {
  SolverResult result = CellRoutes(level, fixed).Run();
  // Read from the two feeds alone, so it says nothing about whether a road of pieces exists.
  result.solvedAtStart = JointOf(level.start) == JointOf(level.end);
  return result;
}


// The leading :: picks the file's own helper; without it the method would call itself.
BoardCell LevelSolver::CellAt(glm::vec3 centre) { return ::CellAt(centre); }

namespace {

struct Attempt {
  SolverResult result;
  std::vector<int> freeIndex;  // the level's index of each piece the attempt could place
};

// Solves with the laid pieces of `keep` staying as they lie and every other piece free.
Attempt SolveKeeping(const SolverLevel& level, const std::vector<LaidPiece>& laid, const std::vector<bool>& keep) {
  SolverLevel rest = level;
  // A laid piece that is not kept becomes a free piece again, and its cell is open to any
  // crossing.
  rest.pieces.clear();
  std::vector<FixedPiece> fixed;
  std::vector<bool> laidAndKept(level.pieces.size(), false);
  for (std::size_t i = 0; i < laid.size(); ++i) {
    if (!keep[i]) continue;
    laidAndKept[static_cast<std::size_t>(laid[i].piece)] = true;
    fixed.push_back({laid[i].cell, level.pieces[static_cast<std::size_t>(laid[i].piece)].sides});
  }
  Attempt attempt;
  for (std::size_t p = 0; p < level.pieces.size(); ++p) {
    if (laidAndKept[p]) continue;
    rest.pieces.push_back(level.pieces[p]);
    attempt.freeIndex.push_back(static_cast<int>(p));
  }
  attempt.result = LevelSolver::Solve(rest, fixed);
  // The solver numbered the pieces within `rest`; this turns the numbers back into indices of the
  // caller's level.
  for (Placement& p : attempt.result.solution.placements) p.piece = attempt.freeIndex[static_cast<std::size_t>(p.piece)];
  return attempt;
}

// Compares pieces to place first, then turns, so 2 placements with 3 turns beat 3 with none. A tie
// is not fewer, which lets NextStep stay with the earliest laid piece that does equally well.
bool Fewer(const SolverResult& a, const SolverResult& b) {
  if (!b.solvable) return a.solvable;
  if (!a.solvable) return false;
  const auto moves = [](const SolverResult& r) { return r.solution.placements.size(); };
  return moves(a) < moves(b) || (moves(a) == moves(b) && a.solution.turns < b.solution.turns);
}

}  // namespace

std::optional<Placement> LevelSolver::NextStep(const SolverLevel& level, const std::vector<LaidPiece>& laid) {
  std::vector<bool> keep(laid.size(), true);
  // One laid piece per cell: a second piece on a taken cell is not kept.
  for (std::size_t i = 0; i < laid.size(); ++i) {
    // Earlier entries are already settled here, so of three pieces on one cell only the first is
    // kept. Those not kept count as free pieces in the solves below.
    for (std::size_t j = 0; j < i; ++j) keep[i] = keep[i] && !(keep[j] && laid[j].cell == laid[i].cell);
    keep[i] = keep[i] && laid[i].cell.OnBoard();
  }
  Attempt best = SolveKeeping(level, laid, keep);
  if (best.result.solvable) {
    // A road with nothing left to place already runs through the kept pieces, so there is no hint
    // to give.
    if (best.result.solution.placements.empty()) return std::nullopt;
    return best.result.solution.placements.front();
  }
  // Something laid is in the way: free one laid piece at a time and hint where it goes.
  std::optional<std::size_t> moved;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    if (!keep[i]) continue;
    std::vector<bool> others = keep;
    others[i] = false;
    Attempt attempt = SolveKeeping(level, laid, others);
    // `best` starts out unsolvable, so the first attempt that works replaces it and later ones
    // must do strictly better.
    if (Fewer(attempt.result, best.result)) {
      best = std::move(attempt);
      moved = i;
    }
  }
  // No single move helps, so all laid pieces are freed at once. `moved` is still empty here, and
  // the hint is the first step of the new road.
  if (!best.result.solvable) best = SolveKeeping(level, laid, std::vector<bool>(laid.size(), false));
  if (!best.result.solvable || best.result.solution.placements.empty()) return std::nullopt;
  // The freed piece's own placement comes first as the hint. The new road may do without that
  // piece, and then the road's first placement is given instead.
  if (moved) {
    for (const Placement& p : best.result.solution.placements) {
      if (p.piece == laid[*moved].piece) return p;
    }
  }
  return best.result.solution.placements.front();
}
