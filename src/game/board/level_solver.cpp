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
constexpr int NO_COST = std::numeric_limits<int>::max() / 4;

unsigned Opposite(unsigned side) { return PieceKit::TurnedSides(side, 2); }

int CrossingIndex(unsigned sides) {
  for (std::size_t i = 0; i < CROSSINGS.size(); ++i) {
    if (CROSSINGS[i] == sides) return static_cast<int>(i);
  }
  return -1;
}

constexpr float FIRST_CENTRE = -PieceKit::CELL * (LevelSolver::SIZE - 1) / 2;

BoardCell CellAt(glm::vec3 centre) {
  return {static_cast<int>(std::lround((centre.x - FIRST_CENTRE) / PieceKit::CELL)),
          static_cast<int>(std::lround((centre.z - FIRST_CENTRE) / PieceKit::CELL))};
}

// A base's exit point in half cells; two exits meet exactly when these are equal.
std::array<int, 2> JointOf(const BaseFeed& feed) {
  glm::vec3 d = PieceKit::SideDirection(static_cast<PieceKit::Side>(feed.side));
  return {2 * feed.cell.column + 1 + static_cast<int>(d.x), 2 * feed.cell.row + 1 + static_cast<int>(d.z)};
}

// Which pieces go to the crossings of one route, at the fewest turns. Routes with the same
// count of each crossing share one answer.
class Matcher {
 public:
  using Counts = std::array<int, CROSSINGS.size()>;
  struct Answer {
    int cost = NO_COST;
    std::vector<int> crossingOfPiece;  // per piece: index into CROSSINGS, or -1 when unused
  };

  explicit Matcher(const std::vector<SolverPiece>& pieces) : pieces_(pieces) {
    for (const SolverPiece& p : pieces) {
      std::array<int, CROSSINGS.size()> row{};
      for (std::size_t k = 0; k < CROSSINGS.size(); ++k) row[k] = LevelSolver::TurnsToCover(p.sides, CROSSINGS[k]);
      turns_.push_back(row);
    }
  }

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
    if (static_cast<int>(pieces_.size() - piece) < needed) return NO_COST;
    long key = Key(piece, counts);
    auto found = best_.find(key);
    if (found != best_.end()) return found->second;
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
};

// Every simple route of cells from the start's cell to the end's, each weighed by Matcher.
class CellRoutes {
 public:
  explicit CellRoutes(const SolverLevel& level) : level_(level), matcher_(level.pieces) {}

  SolverResult Run() {
    if (level_.start.cell.OnBoard() && level_.end.cell.OnBoard()) Walk(level_.start.cell, level_.start.side);
    result_.solvable = result_.routes > 0;
    if (!result_.solvable) result_.fewestTurns = 0;
    return result_;
  }

 private:
  void Walk(BoardCell cell, unsigned in) {
    visited_[cell.column][cell.row] = true;
    for (unsigned out : SIDES) {
      if (out == in) continue;
      route_.push_back({cell, in | out});
      if (cell == level_.end.cell) {
        if (out == level_.end.side) Weigh();
      } else {
        BoardCell next = LevelSolver::Step(cell, out);
        if (next.OnBoard() && !visited_[next.column][next.row]) Walk(next, Opposite(out));
      }
      route_.pop_back();
    }
    visited_[cell.column][cell.row] = false;
  }

  void Weigh() {
    Matcher::Counts counts{};
    for (const Crossing& c : route_) ++counts[CrossingIndex(c.sides)];
    const Matcher::Answer& answer = matcher_.Match(counts);
    if (answer.cost >= NO_COST) return;
    int pieces = static_cast<int>(route_.size());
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
    Solution s;
    s.turns = answer.cost;
    std::vector<bool> used(level_.pieces.size(), false);
    for (const Crossing& c : route_) {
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
  std::vector<Crossing> route_;
  bool visited_[LevelSolver::SIZE][LevelSolver::SIZE] = {};
};

}  // namespace

bool BoardCell::OnBoard() const {
  return column >= 0 && column < LevelSolver::SIZE && row >= 0 && row < LevelSolver::SIZE;
}

glm::vec3 LevelSolver::CentreOf(BoardCell cell) {
  return {FIRST_CENTRE + PieceKit::CELL * static_cast<float>(cell.column), 0,
          FIRST_CENTRE + PieceKit::CELL * static_cast<float>(cell.row)};
}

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
  return {CellAt(centre), SideTowards(exit - centre), CellAt(corner + yaw * PieceKit::BASE_PAD_CENTRE)};
}

BoardCell LevelSolver::Step(BoardCell cell, unsigned side) {
  glm::vec3 d = PieceKit::SideDirection(static_cast<PieceKit::Side>(side));
  return {cell.column + static_cast<int>(d.x), cell.row + static_cast<int>(d.z)};
}

int LevelSolver::TurnsToCover(unsigned sides, unsigned need) {
  for (int turns : {0, 1, -1, 2}) {
    if ((PieceKit::TurnedSides(sides, turns) & need) == need) return turns;
  }
  return NO_TURN;
}

SolverResult LevelSolver::Solve(const SolverLevel& level) {
  SolverResult result = CellRoutes(level).Run();
  result.solvedAtStart = JointOf(level.start) == JointOf(level.end);
  return result;
}

