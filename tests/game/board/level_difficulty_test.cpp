#include "game/board/level_difficulty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/piece_kit.h"
#include "support/solver_levels.h"

namespace {

using namespace solver_levels;

TEST(LevelDifficultyPlain, CountsThePiecesItLaysInFloatingOrder) {
  struct Case {
    const char* what;
    SolverLevel level;
    long tries;
  };
  const Case cases[] = {
      // Each straight fits as it lands; the copies behind it are never tried in its place.
      {"a column of straights", ColumnLevel(Pieces({N | S, N | S, N | S, N | S})), 4},
      // Landing cross-wise, each is turned once; turning it the other way lands the same.
      {"straights landing cross-wise", ColumnLevel(Pieces({E | W, E | W, E | W, E | W})), 4},
      // The straight goes first, then the corner turned right leads off east (one dead end)
      // before the corner turned twice meets the end.
      {"the needed piece first", CornerLevel(Pieces({N | S, N | E})), 3},
      // The corner is tried first at (0,0): turned right it leads east to a straight that
      // runs into the round's limit, turned twice it points off the board; then the road above.
      {"the needed piece second", CornerLevel(Pieces({N | E, N | S})), 6},
      {"no road", ColumnLevel(Pieces({N | S, N | S, N | S})), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelDifficulty::PlainTries(c.level), c.tries) << c.what;
}

TEST(LevelDifficultyPlain, GoesRoundWhenTheShortRoadFails) {
  // Two straights cannot fill the column; two more rows of corners take the road round
  // through column 2, six pieces.
  SolverLevel level = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  ASSERT_EQ(LevelSolver::Solve(level).fewestPieces, 6);
  EXPECT_GT(LevelDifficulty::PlainTries(level), 6);
  level.pieces.pop_back();
  EXPECT_EQ(LevelDifficulty::PlainTries(level), 0) << "three corners cannot go round";
}

TEST(LevelDifficultyShortest, CellsBetweenTheFeeds) {
  EXPECT_EQ(LevelDifficulty::ShortestRoad(ColumnLevel({})), 4);
  EXPECT_EQ(LevelDifficulty::ShortestRoad(CornerLevel({})), 2);
  SolverLevel oneCell{LevelSolver::FeedOf(-2, -2, 0), LevelSolver::FeedOf(-2, -1, 90), {}};
  EXPECT_EQ(LevelDifficulty::ShortestRoad(oneCell), 1);
  SolverLevel across{LevelSolver::FeedOf(-2, -2, 0), LevelSolver::FeedOf(2, 2, 180), {}};
  EXPECT_EQ(LevelDifficulty::ShortestRoad(across), 7) << "corner to corner";
}

TEST(LevelDifficultyRocks, TheShortRoadAndThePlainSearchGoRoundRocks) {
  SolverLevel straights = ColumnLevel(Pieces({N | S, N | S, N | S, N | S}));
  straights.blocked = {{1, 2}};
  EXPECT_EQ(LevelDifficulty::PlainTries(straights), 0) << "the column is cut: the search lays nothing on the rock";

  // A rock on (1,1): the shortest road goes round it, six cells, and is no trap.
  SolverLevel level = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  level.blocked = {{1, 1}};
  EXPECT_EQ(LevelDifficulty::ShortestRoad(level), 6);
  const Difficulty d = LevelDifficulty::Measure(level, LevelSolver::Solve(level));
  EXPECT_EQ(d.fewestPieces, 6);
  EXPECT_FALSE(d.shortRoadFails);
  EXPECT_GT(d.tries, 6);

  level.blocked = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  EXPECT_EQ(LevelDifficulty::ShortestRoad(level), 0) << "a wall of rocks leaves no road";
  EXPECT_EQ(LevelDifficulty::PlainTries(level), 0);
}

TEST(LevelDifficultyTurnedBoard, FloatingPiecesLandAQuarterLeftPerRightTurn) {
  SolverLevel level = CornerLevel(Pieces({N | E, N | S}));
  SolverLevel turned = LevelDifficulty::TurnedBoard(level, 1);
  EXPECT_EQ(turned.pieces[0].sides, W | N);
  EXPECT_EQ(turned.pieces[1].sides, E | W);
  EXPECT_EQ(turned.start.cell, level.start.cell) << "bases turn with the board";
  level.blocked = {{2, 2}};
  EXPECT_EQ(LevelDifficulty::TurnedBoard(level, 1).blocked, level.blocked) << "and so do rocks";
  EXPECT_EQ(LevelDifficulty::TurnedBoard(level, 4).pieces[0].sides, N | E);
}

TEST(LevelDifficultyMeasure, GathersEveryPart) {
  // The one road: the straight at (0,0), a corner at (0,1), both as they land; the second
  // corner is left over.
  SolverLevel level = CornerLevel(Pieces({N | S, S | W, S | W}));
  Difficulty d = LevelDifficulty::Measure(level, LevelSolver::Solve(level));
  EXPECT_EQ(d.fewestPieces, 2);
  EXPECT_EQ(d.fewestTurns, 0);
  EXPECT_EQ(d.solutions, 1);
  EXPECT_EQ(d.decoys, 1);
  EXPECT_FALSE(d.shortRoadFails);
  EXPECT_EQ(d.tries, 2);
  EXPECT_EQ(d.bestYawTurns, 0);
  EXPECT_FALSE(d.middleLure) << "no middle base";
  EXPECT_EQ(d.Tenths(), 40);

  SolverLevel round = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
  Difficulty r = LevelDifficulty::Measure(round, LevelSolver::Solve(round));
  EXPECT_TRUE(r.shortRoadFails);
  EXPECT_EQ(r.decoys, 0);
}

TEST(LevelDifficultyMeasure, BestYawSavesTurns) {
  // Two straights landing cross-wise need a turn each; a board turned first lands them right.
  SolverLevel level{LevelSolver::FeedOf(-1, -2, 0), LevelSolver::FeedOf(0, 0, 180), Pieces({E | W, E | W})};
  Difficulty d = LevelDifficulty::Measure(level, LevelSolver::Solve(level));
  EXPECT_EQ(d.fewestTurns, 2);
  EXPECT_EQ(d.bestYawTurns, 0);
}

TEST(LevelDifficultyMeasure, MiddleBaseLuresOnlyWhenReachableAndOffTheRoad) {
  // Start enters (0,0) from the south, end leaves (0,3) to the north: the road is column 0
  // of four straights. The tee and the corner could branch off it.
  SolverLevel level{LevelSolver::FeedOf(-2, -2, 0), LevelSolver::FeedOf(-1, 2, 180),
                    Pieces({N | S, N | S, N | S, N | S, W | N | E, N | E})};
  SolverResult result = LevelSolver::Solve(level);
  ASSERT_EQ(result.fewestPieces, 4);
  struct Case {
    const char* what;
    BaseFeed middle;
    bool lure;
  };
  const Case cases[] = {
      {"into (1,0) from the south: tee then corner reach it", LevelSolver::FeedOf(-1, -2, 0), true},
      {"into (0,1) from the west: on the road", LevelSolver::FeedOf(-2, 0, 90), false},
      {"into (3,3) from the east: seven cells away, six pieces", LevelSolver::FeedOf(2, 1, 270), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelDifficulty::Measure(level, result, c.middle).middleLure, c.lure) << c.what;
  }
}

TEST(LevelDifficultyJudge, ARecordGetsTheChecksReasonOrItsMeasure) {
  // Start into (1,0) from the south, end out of (1,3) to the north, every piece offered.
  Data::Level record;
  record.startPoint = {true, "base-1", 0, -1, -2};
  record.endPoint = {true, "base-2", 180, 0, 2};
  const LevelDifficulty::Verdict open = LevelDifficulty::Judge(record);
  ASSERT_EQ(open.problem, std::nullopt);
  const SolverLevel model = ColumnLevel(Pieces({N | S, N | S, N | S, N | E, N | E, N | E, N | E, W | N | E,
                                                W | N | E, N | E | S | W}));
  EXPECT_EQ(open.difficulty.Tenths(), LevelDifficulty::Measure(model, LevelSolver::Solve(model)).Tenths());
  EXPECT_EQ(open.result.fewestPieces, 4);

  record.blocked = {{1, 1}, {0, 1}};
  const LevelDifficulty::Verdict round = LevelDifficulty::Judge(record);
  ASSERT_EQ(round.problem, std::nullopt);
  EXPECT_EQ(round.result.fewestPieces, 6) << "round the rocks through column 2";

  record.blocked = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  EXPECT_EQ(LevelDifficulty::Judge(record).problem, (LevelCheck::Problem{LevelCheck::Reason::NO_ROAD, {}}));
  record.blocked = {{1, 0}};
  EXPECT_EQ(LevelDifficulty::Judge(record).problem,
            (LevelCheck::Problem{LevelCheck::Reason::ROCK_ON_FED_CELL, {"start"}}));
}

TEST(LevelDifficultyScore, AddsTheWorkAndTrapsAndHalvesPerSolution) {
  Difficulty d;
  d.fewestPieces = 5;
  d.fewestTurns = 3;
  d.decoys = 2;
  d.shortRoadFails = true;
  d.tries = 64;
  d.solutions = 4;
  EXPECT_EQ(d.Tenths(), 145);  // 5 + 1.5 + 2 + 2 + 6 - 2
  d.shortRoadFails = false;
  d.solutions = 1;
  d.tries = 1;
  EXPECT_EQ(d.Tenths(), 85);
}

}  // namespace
