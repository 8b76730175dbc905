// The level checker: every level file is read, checked for sound data, loaded in the real
// level scene and solved with the pieces it offers; the solver's road is then laid with the
// real pieces, and the game's own win check and route search must reach the end base.
//
//   tools::LevelChecker checker;
//   std::vector<tools::LevelReport> reports = checker.CheckAll();
//   for (const auto& r : reports) if (!r.Ok()) std::cerr << "lv" << r.level << ": " << r.problem;
//   std::cout << tools::LevelChecker::Document(reports);   // what docs/levels.md holds
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/level_difficulty.h"
#include "game/board/level_solver.h"
#include "platform/headless/headless_driver.h"

namespace tools {

struct LevelReport {
  int level = 0;
  std::string problem;  // the first thing found wrong; empty when the level passed
  int yaw = 0;          // the world's starting yaw
  bool middleBase = false;
  SolverLevel model;  // the bases' feeds and the offered pieces as they land
  SolverResult result;
  Difficulty difficulty;  // measured once the level is known to be solvable

  bool Ok() const { return problem.empty(); }
};

class LevelChecker {
 public:
  static constexpr int LEVEL_COUNT = 30;

  LevelChecker();

  static constexpr int BLOCK = 10;  // levels per block of the difficulty curve
  // What the last block asks of each level, beside a middle base that lures and a starting yaw
  // that costs turns: one solution, pieces left over, a long road, and few rocks, each of which
  // the one solution needs. On the open 4x4 board a long road with one solution leaves no
  // piece over: the rocks make room for the decoys.
  static constexpr int LAST_BLOCK_SOLUTIONS = 1;
  static constexpr int LAST_BLOCK_DECOYS = 2;
  static constexpr int LAST_BLOCK_PIECES = 5;
  static constexpr int LAST_BLOCK_ROCKS = 6;

  LevelReport Check(int levelNum);
  // Every level, then the curve across them.
  std::vector<LevelReport> CheckAll();

  // What is wrong with a level file's text as level `levelNum`, before it is played: first
  // why the game would refuse it (the level check's own words), then what it accepts but an
  // author would not mean: unknown or missing keys, a caption number other than the level's,
  // a blackList entry that names no floating piece. Empty when sound.
  static std::string FileProblem(std::string_view text, int levelNum);
  // Empty when the solver found a solution and the level needs a move.
  static std::string SolverProblem(const SolverResult& result);
  // Gives every sound level that breaks the difficulty curve its problem. `reports` hold
  // levels 1, 2, ... in order.
  static void CheckCurve(std::vector<LevelReport>& reports);
  // Why a level of the last block falls short of what the last block asks; empty when it
  // does not. A rock the one solution does not need (the road stays the only one without it)
  // is one too many.
  static std::string LastBlockProblem(const LevelReport& report);

  // The Markdown page of the checked levels: a short key and one table row per level.
  static std::string Document(const std::vector<LevelReport>& reports);
  // "2 Straight, 1 Corner" for the offered pieces, in a fixed order of shapes.
  static std::string OfferedText(const SolverLevel& model);
  // "Corner2 (1,0) R, Straight1 (1,1)": piece, cell (column,row), turns (R right, L left).
  // "(1,2), (3,0)" for cells.
  static std::string CellsText(const std::vector<BoardCell>& cells);
  static std::string SolutionText(const SolverLevel& model, const Solution& solution);

 private:
  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace tools
