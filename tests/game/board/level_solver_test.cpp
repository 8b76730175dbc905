#include "game/board/level_solver.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/board/piece_kit.h"
#include "support/solver_levels.h"

namespace {

using namespace solver_levels;

// The side is the one by which the road enters the fed cell, and the pad is the neighbour across
// that side. For cell (1, 0) and side S the pad is (1, -1), which lies off the board.
struct FeedCase {
  int x, y, rot;
  BoardCell cell;
  unsigned side;
  BoardCell pad;
};

TEST(LevelSolverFeed, EveryYawFeedsTheCellAheadRightOfItsCorner) {
  // At yaw 0 the fed cell is (x + 2, y + 2), so a base at (-1, -2) feeds (1, 0). Yaws outside 0 to
  // 270 must wrap: -90 gives the same feed as 270, and 450 the same as 90.
  const FeedCase cases[] = {
      {-1, -2, 0, {1, 0}, S, {1, -1}}, {-2, 1, 90, {0, 2}, W, {-1, 2}}, {1, 2, 180, {2, 3}, N, {2, 4}},
      {2, -1, 270, {3, 1}, E, {4, 1}}, {2, -1, -90, {3, 1}, E, {4, 1}}, {-2, 1, 450, {0, 2}, W, {-1, 2}},
      {0, 0, 0, {2, 2}, S, {2, 1}},
  };
  for (const FeedCase& c : cases) {
    BaseFeed f = LevelSolver::FeedOf(c.x, c.y, c.rot);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " yaw " + std::to_string(c.rot));
    EXPECT_EQ(f.cell, c.cell);
    EXPECT_EQ(f.side, c.side);
    EXPECT_EQ(f.pad, c.pad);
  }
}

TEST(LevelSolverTurns, ShorterWayRoundPreferringRight) {
  struct Case {
    unsigned sides, need;
    int turns;
  };
  // Positive turns go right. A tee open to W, N and E covers N and S after one turn either way,
  // and the right one is taken. A corner N and E reaches W and N with one turn left, which beats
  // three right. A corner never has two opposite sides open, so asking it for N and S gives
  // NO_TURN.
  const Case cases[] = {
      {N | S, E | W, 1},
      {N | S, N | S, 0},
      {N | E, S | W, 2},
      {N | E, W | N, -1},
      {N | E, E | S, 1},
      {W | N | E, N | S, 1},
      {W | N | E, E | W, 0},
      {PieceKit::CROSS, S | W, 0},
      {N | E, N | S, LevelSolver::NO_TURN},
      {N | S, N | E, LevelSolver::NO_TURN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelSolver::TurnsToCover(c.sides, c.need), c.turns) << c.sides << " " << c.need;
  }
}

// Walks a solution over the board and fails on any gap, reuse or wrong turn.
void ExpectRoad(const SolverLevel& level, const SolverResult& r) {
  ASSERT_TRUE(r.solvable);
  const auto& placements = r.solution.placements;
  ASSERT_EQ(static_cast<int>(placements.size()), r.fewestPieces);
  std::set<int> used;
  int turns = 0;
  BoardCell cell = level.start.cell;
  unsigned in = level.start.side;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const auto& p = placements[i];
    EXPECT_TRUE(used.insert(p.piece).second) << "piece used twice";
    EXPECT_EQ(p.cell, cell) << "gap before step " << i;
    EXPECT_FALSE(level.Blocks(p.cell)) << "a piece on a rock at step " << i;
    unsigned open = PieceKit::TurnedSides(level.pieces[p.piece].sides, p.quarterTurns);
    EXPECT_TRUE(open & in) << "closed towards the road at step " << i;
    turns += std::abs(p.quarterTurns);
    if (i + 1 == placements.size()) {
      EXPECT_TRUE(open & level.end.side) << "last piece closed towards the end";
      EXPECT_EQ(cell, level.end.cell);
      break;
    }
    BoardCell next = placements[i + 1].cell;
    unsigned out = 0;
    for (unsigned side : {N, E, S, W}) {
      if (LevelSolver::Step(cell, side) == next) out = side;
    }
    ASSERT_NE(out, 0u) << "steps " << i << " and " << i + 1 << " are not neighbours";
    EXPECT_TRUE(open & out);
    in = PieceKit::TurnedSides(out, 2);
    cell = next;
  }
  EXPECT_EQ(turns, r.solution.turns);
}


TEST(LevelSolverSolve, StraightColumnTurnsEveryCrossWisePiece) {
  SolverLevel level = ColumnLevel(Pieces({E | W, E | W, N | S, E | W}));
  SolverResult r = LevelSolver::Solve(level);
  ExpectRoad(level, r);
  EXPECT_EQ(r.fewestPieces, 4);
  // The three pieces lying east-west need one turn each. There is still one route, although the
  // pieces could fill the column in several orders, so orders are not counted as routes.
  EXPECT_EQ(r.fewestTurns, 3);
  EXPECT_EQ(r.routes, 1);
  EXPECT_FALSE(r.solvedAtStart);
}

TEST(LevelSolverSolve, TooFewOrWrongPiecesHaveNoSolution) {
  const std::vector<std::vector<SolverPiece>> sets = {
      {},
      Pieces({N | S, N | S, N | S}),         // one short of the column
      Pieces({N | E, N | E, N | E, N | E}),  // corners alone cannot cross a cell straight
  };
  for (const auto& pieces : sets) {
    SolverResult r = LevelSolver::Solve(ColumnLevel(pieces));
    EXPECT_FALSE(r.solvable) << pieces.size() << " pieces";
    EXPECT_EQ(r.routes, 0);
  }
}

TEST(LevelSolverSolve, FewestTurnsMayNeedALongerRoad) {
  // Short road: straight N|S at (0,0), corner S|W at (0,1): one turn. The four-piece road
  // round the block lands every piece as it floats.
  SolverLevel level = CornerLevel(Pieces({E | W, E | S, W | N, S | W}));
  SolverResult r = LevelSolver::Solve(level);
  ExpectRoad(level, r);
  // The solution is the road with the fewest pieces, here two pieces and one turn. The fewestTurns
  // figure is taken over all roads, so its 0 comes from the four-piece road and differs from
  // solution.turns.
  EXPECT_EQ(r.fewestPieces, 2);
  EXPECT_EQ(r.solution.turns, 1);
  EXPECT_EQ(r.fewestTurns, 0);
  EXPECT_EQ(r.mostPieces, 4) << "the road round the block";
  EXPECT_EQ(r.solution.placements[1].piece, 3) << "the corner that needs no turn";
}

TEST(LevelSolverSolve, OnePieceServesOneCellOnly) {
  // Both cells of the short road need a corner of the same kind, and only one corner fits.
  SolverLevel level = CornerLevel(Pieces({S | W}));
  EXPECT_FALSE(LevelSolver::Solve(level).solvable);
  level.pieces = Pieces({W | N | E, S | W});
  SolverResult r = LevelSolver::Solve(level);
  ExpectRoad(level, r);
  EXPECT_EQ(r.fewestTurns, 1);  // the tee turned right covers N|S
}

TEST(LevelSolverSolve, ExitsThatMeetAreSolvedWithoutPieces) {
  // A base turned round at the next corner puts its exit on the start's exit; its own cell
  // is off the board.
  SolverLevel level{LevelSolver::FeedOf(-1, -2, 0), LevelSolver::FeedOf(0, -2, 180), Pieces({N | S})};
  SolverResult r = LevelSolver::Solve(level);
  EXPECT_TRUE(r.solvedAtStart);
  EXPECT_FALSE(r.solvable) << "no road over the board reaches a base that feeds no cell";
  // From here the end feeds (1, 3) from the north, three cells up the column, so the exits no
  // longer meet.
  level.end = LevelSolver::FeedOf(0, 2, 180);
  EXPECT_FALSE(LevelSolver::Solve(level).solvedAtStart);
}

TEST(LevelSolverSolve, StartAndEndOnOneCell) {
  // Start from the south of (0,0), end from its west: one corner S|W.
  SolverLevel level{LevelSolver::FeedOf(-2, -2, 0), LevelSolver::FeedOf(-2, -1, 90), Pieces({N | S, N | E})};
  ASSERT_EQ(level.end.cell, (BoardCell{0, 0}));
  SolverResult r = LevelSolver::Solve(level);
  ExpectRoad(level, r);
  EXPECT_EQ(r.fewestPieces, 1);
  EXPECT_EQ(r.solution.placements[0].piece, 1);
  // A half turn takes N and E to S and W. The straight, piece 0, cannot bend the road and is left
  // over.
  EXPECT_EQ(r.solution.placements[0].quarterTurns, 2);
}

// An independent reference: every way to lay every subset of the pieces, joined by a flood
// over shared joint points. Only for a handful of pieces.
struct BruteForce {
  explicit BruteForce(const SolverLevel& level) : level(level) {}

  // Joint point of a cell side in half cells, as one number.
  static int Joint(BoardCell c, unsigned side) {
    // The sum of both cells' coordinates is the same from either side of the edge: (1, 0) going
    // north and (1, 1) going south both give (1 + 1 + 2) * 16 + (0 + 1 + 2) = 67. For cells on the
    // board each part runs from 1 to 9, so the row part never spills into the column part.
    BoardCell n = LevelSolver::Step(c, side);
    return (c.column + n.column + 2) * 16 + (c.row + n.row + 2);
  }

  bool Joined() const {
    // Nodes: 0 start, 1 end, then the laid pieces; an edge where two open joints meet.
    constexpr int MAX_NODES = 8;
    int joints[MAX_NODES][4];
    int count[MAX_NODES] = {1, 1};
    joints[0][0] = Joint(level.start.cell, level.start.side);
    joints[1][0] = Joint(level.end.cell, level.end.side);
    int nodes = 2 + static_cast<int>(laid.size());
    for (int i = 2; i < nodes; ++i) {
      count[i] = 0;
      for (unsigned side : {N, E, S, W}) {
        if (laid[i - 2].open & side) joints[i][count[i]++] = Joint(laid[i - 2].cell, side);
      }
    }
    bool seen[MAX_NODES] = {true};
    int todo[MAX_NODES] = {0};
    int pending = 1;
    while (pending > 0) {
      int a = todo[--pending];
      if (a == 1) return true;
      for (int b = 0; b < nodes; ++b) {
        bool meet = false;
        for (int i = 0; i < count[a] && !seen[b]; ++i) {
          for (int j = 0; j < count[b]; ++j) meet = meet || joints[a][i] == joints[b][j];
        }
        if (meet && !seen[b]) {
          seen[b] = true;
          todo[pending++] = b;
        }
      }
    }
    return false;
  }

  void Lay(std::size_t piece, int turns) {
    if (piece == level.pieces.size()) {
      if (!Joined()) return;
      int count = static_cast<int>(laid.size());
      if (!solvable || count < fewestPieces) fewestPieces = count;
      if (!solvable || turns < fewestTurns) fewestTurns = turns;
      solvable = true;
      return;
    }
    Lay(piece + 1, turns);
    for (int column = 0; column < LevelSolver::SIZE; ++column) {
      for (int row = 0; row < LevelSolver::SIZE; ++row) {
        BoardCell cell{column, row};
        bool taken = false;
        for (const auto& l : laid) taken = taken || l.cell == cell;
        for (const BoardCell& rock : level.blocked) taken = taken || rock == cell;
        if (taken) continue;
        for (int q : {0, 1, 2, -1}) {
          laid.push_back({cell, PieceKit::TurnedSides(level.pieces[piece].sides, q)});
          Lay(piece + 1, turns + std::abs(q));
          laid.pop_back();
        }
      }
    }
  }

  struct Laid {
    BoardCell cell;
    unsigned open;
  };
  // A reference, not a copy: the level must outlive this object and have its pieces before Lay is
  // called.
  const SolverLevel& level;
  std::vector<Laid> laid;
  bool solvable = false;
  // Both minima mean something only once solvable is true.
  int fewestPieces = 0;
  int fewestTurns = 0;
};

// A base standing outside the board, feeding the index-th cell of one edge.
BaseFeed EdgeFeed(int edge, int index) {
  // The index runs from 0 to 3. Edge 2 with index 2 gives FeedOf(1, 2, 180), which feeds (2, 3)
  // from the north.
  switch (edge) {
    case 0:
      return LevelSolver::FeedOf(index - 2, -2, 0);  // into row 0 from the south
    case 1:
      return LevelSolver::FeedOf(-2, index - 1, 90);  // into column 0 from the west
    case 2:
      return LevelSolver::FeedOf(index - 1, 2, 180);  // into row 3 from the north
    default:
      return LevelSolver::FeedOf(2, index - 2, 270);  // into column 3 from the east
  }
}

// The solver's answer is the brute force's: whether a road exists and, when one does, a road
// that joins the bases with the same fewest pieces and turns. True when the level is solvable.
bool SolvesAsTheBruteForce(const SolverLevel& level, const SolverResult& r, const BruteForce& reference) {
  EXPECT_EQ(r.solvable, reference.solvable);
  if (!r.solvable || !reference.solvable) return false;
  ExpectRoad(level, r);
  EXPECT_EQ(r.fewestPieces, reference.fewestPieces);
  EXPECT_EQ(r.fewestTurns, reference.fewestTurns);
  return true;
}

TEST(LevelSolverSolve, AgreesWithEveryWayOfLayingThreePieces) {
  std::mt19937 rng(7);
  const unsigned shapes[] = {PieceKit::STRAIGHT, PieceKit::CORNER, PieceKit::TEE, PieceKit::CROSS};
  int solvedLevels = 0;
  for (int round = 0; round < 16; ++round) {
    SolverLevel level{EdgeFeed(rng() % 4, rng() % 4), EdgeFeed(rng() % 4, rng() % 4), {}};
    for (int i = 0; i < 3; ++i) {
      unsigned sides = PieceKit::TurnedSides(shapes[rng() % 3 + (round % 5 == 0 ? 1 : 0)], static_cast<int>(rng() % 4));
      level.pieces.push_back({"P" + std::to_string(i), sides});
    }
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(level.start.cell.OnBoard() && !level.start.pad.OnBoard());
    BruteForce reference(level);
    reference.Lay(0, 0);
    SolverResult r = LevelSolver::Solve(level);
    bool sameExit = level.start.cell == level.end.cell && level.start.side == level.end.side;
    if (sameExit) {
      EXPECT_TRUE(r.solvedAtStart);
      continue;
    }
    EXPECT_FALSE(r.solvedAtStart);
    if (SolvesAsTheBruteForce(level, r, reference)) ++solvedLevels;
  }
  EXPECT_GE(solvedLevels, 4) << "the sample must hold solvable levels";
}

TEST(LevelSolverSolve, AgreesWithEveryWayOfLayingThreePiecesRoundRocks) {
  std::mt19937 rng(11);
  const unsigned shapes[] = {PieceKit::STRAIGHT, PieceKit::CORNER, PieceKit::TEE};
  int solvedLevels = 0, rockedLevels = 0;
  for (int round = 0; round < 40; ++round) {
    // Bases on one edge or two edges that meet, so that three pieces often reach.
    const int edge = static_cast<int>(rng() % 4);
    SolverLevel level{EdgeFeed(edge, rng() % 4), EdgeFeed((edge + rng() % 2) % 4, rng() % 4), {}};
    for (int i = 0; i < 3; ++i) {
      unsigned sides = PieceKit::TurnedSides(shapes[rng() % 3], static_cast<int>(rng() % 4));
      level.pieces.push_back({"P" + std::to_string(i), sides});
    }
    // One to three rocks round the bases' cells, where short roads run, but not on them.
    for (int k = static_cast<int>(rng() % 3) + 1; k > 0; --k) {
      const BoardCell near = rng() % 2 ? level.start.cell : level.end.cell;
      const BoardCell rock{near.column + static_cast<int>(rng() % 3) - 1, near.row + static_cast<int>(rng() % 3) - 1};
      if (rock.OnBoard() && rock != level.start.cell && rock != level.end.cell) level.blocked.push_back(rock);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    if (level.start.cell == level.end.cell && level.start.side == level.end.side) continue;
    BruteForce reference(level);
    reference.Lay(0, 0);
    SolverLevel open = level;
    open.blocked.clear();
    BruteForce unblocked(open);
    unblocked.Lay(0, 0);
    if (reference.solvable != unblocked.solvable || reference.fewestTurns != unblocked.fewestTurns) ++rockedLevels;
    SolverResult r = LevelSolver::Solve(level);
    if (SolvesAsTheBruteForce(level, r, reference)) ++solvedLevels;
  }
  EXPECT_GE(solvedLevels, 5) << "the sample must hold solvable levels";
  EXPECT_GE(rockedLevels, 2) << "and levels whose rocks change the answer";
}

TEST(LevelSolverSolve, RocksLeaveOneRoadOrNone) {
  // The column level with two straights and four corners: a rock on (1,1) sends the road
  // round it, through column 0 or column 2, back into column 1 on row 2 or row 3: four
  // roads of six pieces.
  SolverLevel level = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  level.blocked = {{1, 1}};
  SolverResult four = LevelSolver::Solve(level);
  ExpectRoad(level, four);
  EXPECT_EQ(four.routes, 4);
  EXPECT_EQ(four.fewestPieces, 6);

  level.blocked.push_back({0, 1});
  level.blocked.push_back({2, 3});
  SolverResult one = LevelSolver::Solve(level);
  ExpectRoad(level, one);
  EXPECT_EQ(one.routes, 1);
  EXPECT_EQ(one.solution.placements[1].cell, (BoardCell{2, 0})) << "round through column 2";

  level.blocked.push_back({2, 1});
  EXPECT_FALSE(LevelSolver::Solve(level).solvable);
  level.blocked = {{1, 0}};
  EXPECT_FALSE(LevelSolver::Solve(level).solvable) << "a rock on the start's own cell";
}

TEST(LevelSolverNextStep, NeverPointsAtARock) {
  // Four straights lie ready in column 1 but a rock stands on (1,2): the hint cannot finish
  // the column, and with corners it leads round the rock instead.
  SolverLevel level = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  level.blocked = {{1, 2}, {0, 1}, {0, 2}};
  const std::vector<LaidPiece> laid = {{0, {1, 0}}, {1, {1, 1}}};
  const std::optional<Placement> step = LevelSolver::NextStep(level, laid);
  ASSERT_TRUE(step);
  EXPECT_FALSE(level.Blocks(step->cell));
  for (const Placement& p : LevelSolver::Solve(level).solution.placements) EXPECT_FALSE(level.Blocks(p.cell));
  level.blocked.push_back({2, 1});
  level.blocked.push_back({2, 2});
  EXPECT_FALSE(LevelSolver::NextStep(level, laid)) << "no road is left: no hint";
}

// The column level needs a straight on each of (1,0) .. (1,3), run north-south.
TEST(LevelSolverNextStep, KeepsWhatIsLaidRightAndMovesWhatIsInTheWay) {
  struct Case {
    const char* what;
    std::vector<unsigned> sides;  // of P1.. as they lie or would land
    std::vector<LaidPiece> laid;
    std::optional<Placement> step;
  };
  const std::vector<unsigned> four = {N | S, N | S, N | S, N | S};
  // The turns of an expected step are counted from how the piece lies now. In the fourth case P1
  // lies east-west on (1, 0) and no spare could replace it, so the step names the same piece and
  // cell with one turn.
  const Case cases[] = {
      {"an empty board starts at the start", four, {}, Placement{0, {1, 0}, 0}},
      {"a piece laid right is kept", four, {{0, {1, 0}}}, Placement{1, {1, 1}, 0}},
      {"laid right further on, the road still starts at the start", four, {{2, {1, 2}}}, Placement{0, {1, 0}, 0}},
      {"a piece laid across the road, when every piece is needed, is turned in place",
       {E | W, N | S, N | S, N | S}, {{0, {1, 0}}}, Placement{0, {1, 0}, 1}},
      {"a needed piece laid off the road is brought onto it",
       {N | S, N | S, N | S, N | S}, {{1, {1, 0}}, {2, {1, 1}}, {3, {1, 2}}, {0, {3, 3}}}, Placement{0, {1, 3}, 0}},
      {"a solved board needs nothing", four, {{0, {1, 0}}, {1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}}, std::nullopt},
      {"too few pieces: no hint", {N | S, N | S}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverLevel level = ColumnLevel({});
    for (unsigned sides : c.sides) level.pieces.push_back({"P" + std::to_string(level.pieces.size() + 1), sides});
    const std::optional<Placement> got = LevelSolver::NextStep(level, c.laid);
    ASSERT_EQ(got.has_value(), c.step.has_value());
    if (!got) continue;
    EXPECT_EQ(got->piece, c.step->piece);
    EXPECT_EQ(got->cell, c.step->cell);
    // The direction is left open, because a straight turned left or right ends up the same.
    EXPECT_EQ(std::abs(got->quarterTurns), std::abs(c.step->quarterTurns));
  }
}

TEST(LevelSolverSolve, AFixedPieceIsCrossedOnlyAsItLies) {
  const SolverLevel straights = ColumnLevel(Pieces({N | S, N | S, N | S}));
  EXPECT_FALSE(LevelSolver::Solve(straights, {{{1, 1}, E | W}}).solvable) << "a straight across the column blocks it";
  // The way round takes six cells: a corner at (1, 0), three cells of a neighbouring column with
  // corners at both ends, a corner at (1, 2) and a straight at (1, 3). That uses up all four
  // corners and both straights.
  const SolverLevel withCorners = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  const SolverResult around = LevelSolver::Solve(withCorners, {{{1, 1}, E | W}});
  ASSERT_TRUE(around.solvable) << "corners take the road round it";
  for (const Placement& p : around.solution.placements) EXPECT_NE(p.cell, (BoardCell{1, 1}));
  const SolverResult along = LevelSolver::Solve(straights, {{{1, 1}, N | S}});
  ASSERT_TRUE(along.solvable);
  // The column has four cells, so the count covers the pieces still to be laid and not the fixed
  // one.
  EXPECT_EQ(along.fewestPieces, 3) << "the fixed piece serves its cell";
}

}  // namespace
