/*
 * Tests the level checker in two stages. The first tests feed its static functions hand-made level
 * text, solver results and reports, and compare the returned problem or caption word for word,
 * without loading a scene. The fixture at the end then runs the checker once over the real level
 * files, keeps the reports in a static vector, and lets its tests look at that vector from
 * different sides: soundness, the difficulty curve, agreement with the measure taken from the
 * record alone, and the generated page. Because messages are compared exactly, a new wording in
 * the checker has to be repeated here.
 */
#include "level_checker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/piece_kit.h"
#include "game/game_registry.h"
#include "game/level/level_file.h"
#include "support/solver_levels.h"

namespace {

using tools::LevelChecker;
using tools::LevelReport;

// Start feeds cell (1,0) from the south.
const std::string START = R"({"name": "base-1", "rot": 0, "x": -1, "y": -2})";

// A sound level: start as given, end leaving cell (1,3) to the north.
std::string LevelText(const std::string& start = START, const std::string& extra = "", int lv = 2, int rot = 0) {
  // The defaults give a level numbered 2, the number the file test passes to FileProblem, so the
  // caption matches unless a case sets `lv`. `extra` is pasted in behind the end base and must
  // bring its own leading comma.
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
      {"rocks the road can go round", LevelText(START, R"(, "blocked": [{"column": 1, "row": 1}, {"column": 0, "row": 2}])"),
       ""},
      {"rocks that cut every road",
       LevelText(START, R"(, "blocked": [{"column": 0, "row": 2}, {"column": 1, "row": 2}, {"column": 2, "row": 2},
                                         {"column": 3, "row": 2}])"),
       "No road joins the bases with the offered pieces."},
      {"a rock spelt wrong", LevelText(START, R"(, "blocked": [{"col": 1, "row": 1}])"),
       "The value of blocked[0].column is missing."},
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
  // The texts are all checked as level 2, which is why the one that says lv 3 gets the caption
  // message. Equality with the empty string is what makes a case count as sound.
  for (const Case& c : cases) EXPECT_EQ(LevelChecker::FileProblem(c.text, 2), c.problem) << c.what;
}

TEST(LevelCheckerSolver, FailsLevelsWithoutSolutionOrSolvedAtStart) {
  SolverResult solved;
  solved.solvable = true;
  EXPECT_EQ(LevelChecker::SolverProblem(solved), "");
  // A default result is not solvable, so it stands for a search that found no road.
  SolverResult none;
  EXPECT_EQ(LevelChecker::SolverProblem(none), "No road joins the bases with the offered pieces.");
  SolverResult already = solved;
  // `solvable` stays true, which shows that having a road is not enough to pass.
  already.solvedAtStart = true;
  EXPECT_EQ(LevelChecker::SolverProblem(already), "The level is solved before any move.");
}

TEST(LevelCheckerText, NamesShapesCellsAndTurns) {
  SolverLevel model;
  model.pieces = {{"Corner1", PieceKit::CORNER},
                  {"Straight1", PieceKit::EAST | PieceKit::WEST},
                  {"Corner2", PieceKit::TurnedSides(PieceKit::CORNER, 1)},
                  {"Cross1", PieceKit::CROSS}};
  // Shapes are read from the sides, so Corner2 counts as a corner although it is turned, and Tee
  // is left out because no piece has that shape. The order is the checker's own: the corner comes
  // first in the model but second here.
  EXPECT_EQ(LevelChecker::OfferedText(model), "1 Straight, 2 Corner, 1 Cross");
  // A placement is an index into `model.pieces`, a cell and signed quarter turns: {2, {1, 0}, -1}
  // picks Corner2, puts it on (1,0) and turns it once to the left. The zero turns of the last one
  // print no letter.
  Solution s{{{2, {1, 0}, -1}, {1, {1, 1}, 1}, {0, {1, 2}, 2}, {3, {1, 3}, 0}}, 4};
  EXPECT_EQ(LevelChecker::SolutionText(model, s), "Corner2 (1,0) L, Straight1 (1,1) R, Corner1 (1,2) RR, Cross1 (1,3)");
  EXPECT_EQ(LevelChecker::CellsText({{0, 2}, {3, 1}}), "(0,2), (3,1)");
}

// Reports of sound levels whose scores are the given tenths (pieces, turns and decoys make the
// score), each with everything the last block asks for.
std::vector<LevelReport> CurveReports(const std::vector<int>& tenths) {
  std::vector<LevelReport> reports;
  for (std::size_t i = 0; i < tenths.size(); ++i) {
    LevelReport r;
    r.level = static_cast<int>(i) + 1;
    r.yaw = 90;
    r.middleBase = true;
    // The piece count makes up for what the other terms add, so the score comes out as asked. For
    // 75 tenths there are 7 - 1 - decoys pieces and 2 + 2 * 5 / 10 = 3 turns worth 1.5; with the
    // decoys added back that is 6 + 1.5 = 7.5. One try and one solution add nothing, as log2(1) is
    // 0.
    r.difficulty.fewestPieces = tenths[i] / 10 - 1 - LevelChecker::LAST_BLOCK_DECOYS;
    r.difficulty.fewestTurns = 2 + 2 * (tenths[i] % 10) / 10;  // whole and half points only
    r.difficulty.solutions = 1;
    r.difficulty.decoys = LevelChecker::LAST_BLOCK_DECOYS;
    // CheckCurve passes over reports with zero tries as unmeasured, so this has to be above zero.
    r.difficulty.tries = 1;
    r.difficulty.bestYawTurns = 0;
    r.difficulty.middleLure = true;
    reports.push_back(r);
  }
  return reports;
}

// Blocks rising two points a level, each one point above the block before: 7, 9, .. 25, then
// 8, 10, .. 26, then 9, 11, .. 27.
std::vector<int> GoodCurve() {
  std::vector<int> tenths;
  for (int block = 0; block < 3; ++block) {
    // Scores are in tenths: block 1 at i = 4 gives 10 * (7 + 1 + 8) = 160, level 15's 16.0.
    for (int i = 0; i < LevelChecker::BLOCK; ++i) tenths.push_back(10 * (7 + block + 2 * i));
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
  // Each new score breaks one rule while keeping those checked before it. Level 21 at 7.5 is a
  // proper breather after level 20's 26.0 but falls short of level 11; level 25 at 15.5 beats
  // level 24's 15.0 but not level 15.
  const Case cases[] = {
      {"flat within a block", 4, 110, "scores 11.0, not above level 3's 11.0"},
      {"falling within a block", 15, 130, "scores 13.0, not above level 14's 14.0"},
      {"no breather", 11, 250, "scores 25.0, no breather after level 10's 25.0"},
      {"a block opening below the level ten before", 21, 75, "scores 7.5, not above level 11's 8.0"},
      {"a level not above the one ten before", 25, 155, "scores 15.5, not above level 15's 16.0"},
  };
  for (const Case& c : cases) {
    std::vector<int> tenths = GoodCurve();
    tenths[static_cast<std::size_t>(c.level - 1)] = c.tenths;
    std::vector<LevelReport> reports = CurveReports(tenths);
    LevelChecker::CheckCurve(reports);
    // Looks at the changed level alone, because its new score can upset a neighbour too: with
    // level 11 at 25.0, level 12's 10.0 no longer rises above it.
    EXPECT_EQ(reports[static_cast<std::size_t>(c.level - 1)].problem, c.problem) << c.what;
  }
  std::vector<LevelReport> good = CurveReports(GoodCurve());
  LevelChecker::CheckCurve(good);
  // The last block goes through LastBlockProblem as well. These reports carry no rocks, so its
  // loop over them has nothing to solve.
  for (const LevelReport& r : good) EXPECT_TRUE(r.Ok()) << "lv" << r.level << ": " << r.problem;
}

TEST(LevelCheckerCurve, LevelsThatFailedEarlierKeepTheirProblem) {
  std::vector<LevelReport> reports = CurveReports(GoodCurve());
  reports[4].problem = "no solution with the offered pieces";
  // Clearing the difficulty makes level 5 unmeasured, so neither level 6 nor level 15, ten places
  // on, is compared with it.
  reports[4].difficulty = {};
  LevelChecker::CheckCurve(reports);
  EXPECT_EQ(reports[4].problem, "no solution with the offered pieces");
  EXPECT_TRUE(reports[5].Ok()) << "an unmeasured neighbour is no yardstick: " << reports[5].problem;
}

TEST(LevelCheckerCurve, LastBlockAsksForOneRoadDecoysFewNeededRocksALureAndAYawThatCosts) {
  using namespace solver_levels;
  struct Case {
    const char* what;
    void (*change)(LevelReport&);
    std::string problem;
  };
  const Case cases[] = {
      {"as asked", [](LevelReport&) {}, ""},
      {"a second solution", [](LevelReport& r) { r.difficulty.solutions = 2; }, "has 2 solutions, not one"},
      {"one decoy", [](LevelReport& r) { r.difficulty.decoys = 1; }, "leaves 1 offered pieces over, too few"},
      {"too short a road", [](LevelReport& r) { r.difficulty.fewestPieces = LevelChecker::LAST_BLOCK_PIECES - 1; },
       "needs 4 pieces, too few"},
      {"too many rocks",
       [](LevelReport& r) { r.model.blocked = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {3, 0}, {3, 1}}; },
       "has 7 rocks, too many"},
      {"a rock the road does not need", [](LevelReport& r) { r.model.blocked.push_back({3, 3}); },
       "its rock on (3,3) is not needed: the road stays the only one without it"},
      {"no middle base", [](LevelReport& r) { r.middleBase = false; }, "has no middle base"},
      {"a middle base that lures nobody", [](LevelReport& r) { r.difficulty.middleLure = false; },
       "its middle base lures no road away"},
      {"an unturned board", [](LevelReport& r) { r.yaw = 360; }, "its starting yaw costs no extra turns"},
      {"a yaw as good as any", [](LevelReport& r) { r.difficulty.bestYawTurns = r.difficulty.fewestTurns; },
       "its starting yaw costs no extra turns"},
  };
  for (const Case& c : cases) {
    // LastBlockProblem is called directly, so it does not matter that this report is for level 1.
    // The difficulty figures and the model need not agree: pieces, turns and decoys are taken from
    // the figures, and the model is used for its rocks.
    LevelReport r = CurveReports({200})[0];
    // Two straights and four corners from (1,0) to (1,3): three rocks leave one road, round
    // through column 2, and each of them is needed for that.
    r.model = ColumnLevel(Pieces({N | S, N | S, N | E, N | E, N | E, N | E}));
    // Without the rock on (1,1), for instance, a second road opens over (1,0), (2,0), (2,1),
    // (1,1), (1,2) and (1,3), which also takes four corners and two straights.
    r.model.blocked = {{0, 1}, {1, 1}, {2, 3}};
    c.change(r);
    EXPECT_EQ(LevelChecker::LastBlockProblem(r), c.problem) << c.what;
  }
}

// Every level file, checked once for the whole suite.
class LevelCheckerLevels : public ::testing::Test {
 protected:
  // Checking loads and solves the levels one by one, so it is done once and the tests share the
  // reports as read-only data. The statics are reset before and after to keep game state from
  // passing between this run and other tests.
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
  // The count has to hold before front() and the indexing below, which are undefined on a vector
  // that is too short.
  ASSERT_EQ(reports.size(), static_cast<std::size_t>(LevelChecker::LEVEL_COUNT));
  EXPECT_EQ(reports.front().difficulty.fewestPieces, 1) << "level 1 teaches with one piece";
  for (std::size_t i = 1; i < reports.size(); ++i) {
    int before = reports[i - 1].difficulty.Tenths();
    int now = reports[i].difficulty.Tenths();
    // Strict both ways: an equal score fails at the start of a block as well as inside it.
    if (i % LevelChecker::BLOCK == 0) {
      EXPECT_LT(now, before) << "lv" << reports[i].level << " starts its block with a breather";
    } else {
      EXPECT_GT(now, before) << "lv" << reports[i].level;
    }
  }
  // Compares the last level with the one at the same place a block earlier.
  EXPECT_GT(reports.back().difficulty.Tenths(), reports[LevelChecker::LEVEL_COUNT - 1 - LevelChecker::BLOCK].difficulty.Tenths());
}

// What the workshop will ask: the measure read off the record alone is the one the checker
// reads off the real scene.
TEST_F(LevelCheckerLevels, TheRecordsVerdictIsTheScenes) {
  ResetGameStatics();
  platform::HeadlessDriver driver;
  for (const LevelReport& r : reports) {
    SCOPED_TRACE("lv" + std::to_string(r.level));
    // The driver serves for its resources here, and this test loads no scene. Judge works from the
    // record, while the report's figures came from the model the scene offered.
    const LevelFile file = LevelFile::Read(driver.engine().resources(), r.level);
    const LevelDifficulty::Verdict verdict = LevelDifficulty::Judge(file.level);
    ASSERT_EQ(verdict.problem, std::nullopt);
    EXPECT_EQ(verdict.difficulty.Tenths(), r.difficulty.Tenths());
    EXPECT_EQ(verdict.difficulty.tries, r.difficulty.tries);
    EXPECT_EQ(verdict.difficulty.middleLure, r.difficulty.middleLure);
    // Compares the lengths of the two roads, not their cells.
    EXPECT_EQ(verdict.result.solution.placements.size(), r.result.solution.placements.size());
  }
  ResetGameStatics();
}

TEST_F(LevelCheckerLevels, DocsPageIsUpToDate) {
  std::ifstream file(std::string(MOSSGATE_SOURCE_DIR) + "/docs/levels.md");
  ASSERT_TRUE(file) << "docs/levels.md is missing";
  std::stringstream page;
  page << file.rdbuf();
  // The whole text is compared, so a changed level, score, limit or sentence in Document fails
  // this until the page is written again.
  EXPECT_EQ(page.str(), LevelChecker::Document(reports)) << "regenerate it: mossgate_levelcheck > docs/levels.md";
}

}  // namespace
