#include "level_checker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/piece_kit.h"
#include "game/game_registry.h"

namespace {

using tools::LevelChecker;
using tools::LevelReport;

// Start feeds cell (1,0) from the south.
const std::string START = R"({"name": "base-1", "rot": 0, "x": -1, "y": -2})";

// A sound level: start as given, end leaving cell (1,3) to the north.
std::string LevelText(const std::string& start = START, const std::string& extra = "", int lv = 2, int rot = 0) {
  return R"({"lv": )" + std::to_string(lv) + R"(, "rot": )" + std::to_string(rot) + R"(, "startPoint": )" + start +
         R"(, "endPoint": {"enabled": true, "name": "base-2", "rot": 180, "x": 0, "y": 2})" + extra + "}";
}

TEST(LevelCheckerFile, ReadsLevelFilesStrictly) {
  struct Case {
    const char* what;
    std::string text;
    std::string problem;  // empty: sound
  };
  const std::string middle = R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 90, "x": -2, "y": 0})";
  const Case cases[] = {
      {"sound", LevelText(), ""},
      {"sound with a middle base and a black list", LevelText(START, middle + R"(, "blackList": ["Tee1", "Cross1"])"),
       ""},
      {"template names in any case", LevelText(R"({"name": "BASE-1", "rot": 0, "x": -1, "y": -2})"), ""},
      {"a disabled middle base is not built",
       LevelText(START, R"(, "middlePoint": {"enabled": false, "name": "nothing"})"), ""},
      // What the game refuses, in the game's own words.
      {"an unknown template", LevelText(R"({"name": "base-4", "rot": 0, "x": -1, "y": -2})"),
       "The start base's template \"base-4\" is unknown."},
      {"number as text", LevelText(R"({"name": "base-1", "rot": 0, "x": "-1", "y": -2})"),
       "The value of startPoint.x must be a whole number."},
      {"two bases on one pad", LevelText(R"({"name": "base-1", "rot": 180, "x": 0, "y": 2})"),
       "The start and end bases stand on one pad."},
      {"not JSON", "{\"lv\": 2,", "The level's text is not one JSON object."},
      // What the game plays, but an author would not mean.
      {"caption from another level", LevelText(START, "", 3), "caption shows LV. 3"},
      {"black list typo", LevelText(START, R"(, "blackList": ["tee1"])"), "blackList names no piece: \"tee1\""},
      {"misspelt key", LevelText(START, R"(, "blacklist": [])"), "unknown key \"blacklist\""},
      {"misspelt base key", LevelText(R"({"name": "base-1", "rotation": 0, "x": -1, "y": -2})"),
       "unknown key \"startPoint.rotation\""},
      {"no caption number", R"({"startPoint": )" + START + R"(, "endPoint": {"name": "base-2", "rot": 180, "x": 0, "y": 2}})",
       "no \"lv\""},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelChecker::FileProblem(c.text, 2), c.problem) << c.what;
}

TEST(LevelCheckerSolver, FailsLevelsWithoutSolutionOrSolvedAtStart) {
  SolverResult solved;
  solved.solvable = true;
  EXPECT_EQ(LevelChecker::SolverProblem(solved), "");
  SolverResult none;
  EXPECT_EQ(LevelChecker::SolverProblem(none), "No road joins the bases with the offered pieces.");
  SolverResult already = solved;
  already.solvedAtStart = true;
  EXPECT_EQ(LevelChecker::SolverProblem(already), "The level is solved before any move.");
}

TEST(LevelCheckerText, NamesShapesCellsAndTurns) {
  SolverLevel model;
  model.pieces = {{"Corner1", PieceKit::CORNER},
                  {"Straight1", PieceKit::EAST | PieceKit::WEST},
                  {"Corner2", PieceKit::TurnedSides(PieceKit::CORNER, 1)},
                  {"Cross1", PieceKit::CROSS}};
  EXPECT_EQ(LevelChecker::OfferedText(model), "1 Straight, 2 Corner, 1 Cross");
  Solution s{{{2, {1, 0}, -1}, {1, {1, 1}, 1}, {0, {1, 2}, 2}, {3, {1, 3}, 0}}, 4};
  EXPECT_EQ(LevelChecker::SolutionText(model, s), "Corner2 (1,0) L, Straight1 (1,1) R, Corner1 (1,2) RR, Cross1 (1,3)");
}

// Reports of sound levels whose scores are the given tenths (pieces and turns make the score),
// each with everything the last block asks for.
std::vector<LevelReport> CurveReports(const std::vector<int>& tenths) {
  std::vector<LevelReport> reports;
  for (std::size_t i = 0; i < tenths.size(); ++i) {
    LevelReport r;
    r.level = static_cast<int>(i) + 1;
    r.yaw = 90;
    r.middleBase = true;
    r.difficulty.fewestPieces = tenths[i] / 10 - 1;
    r.difficulty.fewestTurns = 2 + 2 * (tenths[i] % 10) / 10;  // whole and half points only
    r.difficulty.solutions = 1;
    r.difficulty.tries = 1;
    r.difficulty.bestYawTurns = 0;
    r.difficulty.middleLure = true;
    reports.push_back(r);
  }
  return reports;
}

// Blocks rising two points a level, each one point above the block before: 5, 7, .. 23, then
// 6, 8, .. 24, then 7, 9, .. 25.
std::vector<int> GoodCurve() {
  std::vector<int> tenths;
  for (int block = 0; block < 3; ++block) {
    for (int i = 0; i < LevelChecker::BLOCK; ++i) tenths.push_back(10 * (5 + block + 2 * i));
  }
  return tenths;
}

TEST(LevelCheckerCurve, FailsEveryLevelThatBreaksIt) {
  struct Case {
    const char* what;
    int level;   // 1-based level to change
    int tenths;  // its new score
    std::string problem;
  };
  const Case cases[] = {
      {"flat within a block", 4, 90, "scores 9.0, not above level 3's 9.0"},
      {"falling within a block", 15, 110, "scores 11.0, not above level 14's 12.0"},
      {"no breather", 11, 230, "scores 23.0, no breather after level 10's 23.0"},
      {"a block opening below the level ten before", 21, 55, "scores 5.5, not above level 11's 6.0"},
      {"a level not above the one ten before", 25, 135, "scores 13.5, not above level 15's 14.0"},
  };
  for (const Case& c : cases) {
    std::vector<int> tenths = GoodCurve();
    tenths[static_cast<std::size_t>(c.level - 1)] = c.tenths;
    std::vector<LevelReport> reports = CurveReports(tenths);
    LevelChecker::CheckCurve(reports);
    EXPECT_EQ(reports[static_cast<std::size_t>(c.level - 1)].problem, c.problem) << c.what;
  }
  std::vector<LevelReport> good = CurveReports(GoodCurve());
  LevelChecker::CheckCurve(good);
  for (const LevelReport& r : good) EXPECT_TRUE(r.Ok()) << "lv" << r.level << ": " << r.problem;
}

TEST(LevelCheckerCurve, LevelsThatFailedEarlierKeepTheirProblem) {
  std::vector<LevelReport> reports = CurveReports(GoodCurve());
  reports[4].problem = "no solution with the offered pieces";
  reports[4].difficulty = {};
  LevelChecker::CheckCurve(reports);
  EXPECT_EQ(reports[4].problem, "no solution with the offered pieces");
  EXPECT_TRUE(reports[5].Ok()) << "an unmeasured neighbour is no yardstick: " << reports[5].problem;
}

TEST(LevelCheckerCurve, LastBlockAsksForFewSolutionsALureAndAYawThatCosts) {
  struct Case {
    const char* what;
    void (*change)(LevelReport&);
    std::string problem;
  };
  const Case cases[] = {
      {"as asked", [](LevelReport&) {}, ""},
      {"too many solutions", [](LevelReport& r) { r.difficulty.solutions = LevelChecker::LAST_BLOCK_SOLUTIONS + 1; },
       "has 4 solutions, too many"},
      {"too short a road", [](LevelReport& r) { r.difficulty.fewestPieces = LevelChecker::LAST_BLOCK_PIECES - 1; },
       "needs 4 pieces, too few"},
      {"no middle base", [](LevelReport& r) { r.middleBase = false; }, "has no middle base"},
      {"a middle base that lures nobody", [](LevelReport& r) { r.difficulty.middleLure = false; },
       "its middle base lures no road away"},
      {"an unturned board", [](LevelReport& r) { r.yaw = 360; }, "its starting yaw costs no extra turns"},
      {"a yaw as good as any", [](LevelReport& r) { r.difficulty.bestYawTurns = r.difficulty.fewestTurns; },
       "its starting yaw costs no extra turns"},
  };
  for (const Case& c : cases) {
    LevelReport r = CurveReports({200})[0];
    c.change(r);
    EXPECT_EQ(LevelChecker::LastBlockProblem(r), c.problem) << c.what;
  }
}

// Every level file, checked once for the whole suite.
class LevelCheckerLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetGameStatics();
    LevelChecker checker;
    reports = checker.CheckAll();
    ResetGameStatics();
  }
  static void TearDownTestSuite() { reports.clear(); }
  static inline std::vector<LevelReport> reports;
};

TEST_F(LevelCheckerLevels, EveryLevelIsSoundSolvableAndSolvedByTheGame) {
  ASSERT_EQ(reports.size(), static_cast<std::size_t>(LevelChecker::LEVEL_COUNT));
  for (const LevelReport& r : reports) {
    EXPECT_TRUE(r.Ok()) << "lv" << r.level << ": " << r.problem;
    EXPECT_FALSE(r.result.solution.placements.empty()) << "lv" << r.level;
  }
}

TEST_F(LevelCheckerLevels, DifficultyRisesThroughEachBlock) {
  ASSERT_EQ(reports.size(), static_cast<std::size_t>(LevelChecker::LEVEL_COUNT));
  EXPECT_EQ(reports.front().difficulty.fewestPieces, 1) << "level 1 teaches with one piece";
  for (std::size_t i = 1; i < reports.size(); ++i) {
    int before = reports[i - 1].difficulty.Tenths();
    int now = reports[i].difficulty.Tenths();
    if (i % LevelChecker::BLOCK == 0) {
      EXPECT_LT(now, before) << "lv" << reports[i].level << " starts its block with a breather";
    } else {
      EXPECT_GT(now, before) << "lv" << reports[i].level;
    }
  }
  EXPECT_GT(reports.back().difficulty.Tenths(), reports[LevelChecker::LEVEL_COUNT - 1 - LevelChecker::BLOCK].difficulty.Tenths());
}

TEST_F(LevelCheckerLevels, DocsPageIsUpToDate) {
  std::ifstream file(std::string(MOSSGATE_SOURCE_DIR) + "/docs/levels.md");
  ASSERT_TRUE(file) << "docs/levels.md is missing";
  std::stringstream page;
  page << file.rdbuf();
  EXPECT_EQ(page.str(), LevelChecker::Document(reports)) << "regenerate it: mossgate_levelcheck > docs/levels.md";
}

}  // namespace
