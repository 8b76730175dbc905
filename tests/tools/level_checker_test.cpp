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
      {"a leading blank", LevelText(R"({"name": " base-1", "rot": 0, "x": -1, "y": -2})"),
       "start base template name \" base-1\" is unknown"},
      {"an unknown template", LevelText(R"({"name": "base-4", "rot": 0, "x": -1, "y": -2})"),
       "start base template name \"base-4\" is unknown"},
      {"a middle base with an unknown template",
       LevelText(START, R"(, "middlePoint": {"enabled": true, "name": "base", "rot": 90, "x": -2, "y": 0})"),
       "middle base template name \"base\" is unknown"},
      {"caption from another level", LevelText(START, "", 3), "caption shows LV. 3"},
      {"world between quarter turns", LevelText(START, "", 2, 45), "world yaw 45 is not a quarter turn"},
      {"base between quarter turns", LevelText(R"({"name": "base-1", "rot": 100, "x": -1, "y": -2})"),
       "start base yaw 100 is not a quarter turn"},
      {"base standing on the board", LevelText(R"({"name": "base-1", "rot": 0, "x": 0, "y": 0})"),
       "start base stands on the board"},
      {"base feeding nothing", LevelText(R"({"name": "base-1", "rot": 0, "x": -1, "y": -3})"),
       "start base feeds no board cell"},
      {"two bases on one pad", LevelText(R"({"name": "base-1", "rot": 180, "x": 0, "y": 2})"),
       "start and end bases share a pad"},
      {"black list typo", LevelText(START, R"(, "blackList": ["tee1"])"), "blackList names no piece: \"tee1\""},
      {"misspelt key", LevelText(START, R"(, "blacklist": [])"), "unknown key \"blacklist\""},
      {"misspelt base key", LevelText(R"({"name": "base-1", "rotation": 0, "x": -1, "y": -2})"),
       "unknown key \"startPoint.rotation\""},
      {"number as text", LevelText(R"({"name": "base-1", "rot": 0, "x": "-1", "y": -2})"),
       "\"startPoint.x\" has the wrong type"},
      {"fraction", LevelText(R"({"name": "base-1", "rot": 0.5, "x": -1, "y": -2})"),
       "\"startPoint.rot\" has the wrong type"},
      {"black list of numbers", LevelText(START, R"(, "blackList": [1])"), "\"blackList\" holds a non-text entry"},
      {"no end base", R"({"lv": 2, "startPoint": {"name": "base-1", "x": -1, "y": -2}})", "no \"endPoint\""},
      {"not JSON", "{\"lv\": 2,", "not a JSON object"},
      {"an array", "[1, 2]", "not a JSON object"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelChecker::FileProblem(c.text, 2), c.problem) << c.what;
}

TEST(LevelCheckerSolver, FailsLevelsWithoutSolutionOrSolvedAtStart) {
  SolverResult solved;
  solved.solvable = true;
  EXPECT_EQ(LevelChecker::SolverProblem(solved), "");
  SolverResult none;
  EXPECT_EQ(LevelChecker::SolverProblem(none), "no solution with the offered pieces");
  SolverResult already = solved;
  already.solvedAtStart = true;
  EXPECT_EQ(LevelChecker::SolverProblem(already), "already solved before any move");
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

TEST_F(LevelCheckerLevels, DifficultyGrows) {
  // Early levels stay small; the last third asks for long roads and many turns.
  int firstTen = 0;
  int lastTen = 0;
  for (const LevelReport& r : reports) {
    int weight = r.result.fewestPieces + r.result.fewestTurns;
    if (r.level <= 10) firstTen += weight;
    if (r.level > 20) lastTen += weight;
  }
  EXPECT_GT(lastTen, 2 * firstTen);
  EXPECT_EQ(reports.front().result.fewestPieces, 1) << "level 1 teaches with one piece";
}

TEST_F(LevelCheckerLevels, DocsPageIsUpToDate) {
  std::ifstream file(std::string(MOSSGATE_SOURCE_DIR) + "/docs/levels.md");
  ASSERT_TRUE(file) << "docs/levels.md is missing";
  std::stringstream page;
  page << file.rdbuf();
  EXPECT_EQ(page.str(), LevelChecker::Document(reports)) << "regenerate it: mossgate_levelcheck > docs/levels.md";
}

}  // namespace
