/*
 * Covers the level record from text to playable file: how the strict read fills it, what it holds
 * when keys are missing or the text is refused, and how it describes itself. The LevelFile tests
 * add the step in front, finding a level's text among the resources by its number, and the check
 * behind it. A file that fails at either stage carries a sentence in its problem.
 */
#include "game/level/level.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/embedded_resources.h"
#include "game/level/level_check.h"
#include "game/level/level_file.h"

namespace {

// The values differ from the defaults wherever a field is compared, apart from flags set to true
// or false outright. The read stores them as written: BASE-2 keeps its capitals and -90 is not
// turned into 270.
TEST(Level, ReadsEveryFieldOfAFullFile) {
  Data::Level level;
  ASSERT_EQ(LevelCheck::Read(R"({
    "lv": 12, "rot": -90,
    "startPoint": {"enabled": false, "name": "base-1", "rot": 90, "x": -2, "y": 0},
    "endPoint": {"enabled": true, "name": "BASE-2", "rot": 270, "x": 2, "y": 1},
    "middlePoint": {"enabled": true, "name": "base-3", "rot": 180, "x": 0, "y": -2},
    "blackList": ["Tee1", "Cross1"], "comment": "ignored"})",
                            level),
            std::nullopt);
  EXPECT_EQ(level.lv, 12);
  EXPECT_EQ(level.rot, -90);
  EXPECT_FALSE(level.startPoint.enabled);
  EXPECT_EQ(level.startPoint.name, "base-1");
  EXPECT_EQ(level.startPoint.rot, 90);
  EXPECT_EQ(level.startPoint.x, -2);
  EXPECT_EQ(level.endPoint.name, "BASE-2");
  EXPECT_EQ(level.endPoint.y, 1);
  EXPECT_TRUE(level.middlePoint.enabled);
  EXPECT_EQ(level.middlePoint.y, -2);
  EXPECT_EQ(level.blackList, (std::vector<std::string>{"Tee1", "Cross1"}));
}

// Succeeding here means only that the text reads. This level has no base templates, so the record
// check would still refuse it.
TEST(Level, MissingKeysKeepTheirDefaultsAndKeysAreCaseSensitive) {
  Data::Level level;
  ASSERT_EQ(LevelCheck::Read(R"({"Rot": 90, "startPoint": {"x": 3}})", level), std::nullopt);
  EXPECT_EQ(level.lv, 0);
  EXPECT_EQ(level.rot, 0) << "keys are case-sensitive";
  EXPECT_EQ(level.startPoint.x, 3);
  EXPECT_EQ(level.startPoint.name, "");
  EXPECT_EQ(level.endPoint.x, 0) << "a missing base reads as a default base";
  EXPECT_FALSE(level.middlePoint.enabled) << "no middlePoint: no middle base";
  EXPECT_TRUE(level.blackList.empty());
}

TEST(Level, TextThatDoesNotReadLeavesTheRecordAlone) {
  for (const char* text : {"", "{\"lv\": 3", "[1, 2]", "\"lv\"", "not json", "{\"lv\": 3.5}"}) {
    Data::Level level;
    // A value no text here contains, so a read that wrote part of its result before failing would
    // show. The last text is a proper JSON object and fails later than the others, on the type of
    // lv.
    level.lv = 42;
    EXPECT_NE(LevelCheck::Read(text, level), std::nullopt) << text;
    EXPECT_EQ(level.lv, 42) << text;
  }
}

// Each base is written as name > turn At x,y. The enabled flag decides only about the middle
// base's line: the end base is disabled here and is listed all the same.
TEST(Level, DetailsHaveThreeLinesOrFourWithAnEnabledMiddleBaseAndNoFinalLineFeed) {
  Data::Level level;
  level.lv = 7;
  level.startPoint = {true, "base-1", 90, -2, 0};
  level.endPoint = {false, "base-2", 0, 2, 1};
  level.middlePoint = {false, "base-3", 180, 0, -1};
  EXPECT_EQ(level.Details(), "Level: 7\nStartPoint: base-1 > 90 At -2,0\nEndPoint: base-2 > 0 At 2,1");
  level.middlePoint.enabled = true;
  EXPECT_EQ(level.Details(),
            "Level: 7\nStartPoint: base-1 > 90 At -2,0\nMiddlePoint: base-3 > 180 At 0,-1\nEndPoint: base-2 > 0 At 2,1");
  EXPECT_EQ(Data::Level{}.Details(), "Level: 0\nStartPoint:  > 0 At 0,0\nEndPoint:  > 0 At 0,0")
      << "a missing name contributes nothing";
}

TEST(LevelFile, IsFoundByTheLevelNumberAndSaysWhyItCannotBePlayed) {
  EXPECT_EQ(LevelFile::PathOf(12), "Levels/lv12");
  EXPECT_EQ(LevelFile::PathOf(1), "Levels/lv1");
  const std::string good = R"({"lv": 4, "startPoint": {"name": "base-1", "x": -1, "y": -2},
                               "endPoint": {"name": "base-2", "rot": 180, "x": 0, "y": 2}})";
  const std::string bad = R"({"lv": )";
  // Reads, but both bases stand on one pad.
  const std::string refused = R"({"lv": 7, "rot": 90, "startPoint": {"name": "base-1", "x": -1, "y": -2},
                                  "endPoint": {"name": "base-2", "x": -1, "y": -2}})";
  // The entries point into the strings above, so those must live as long as the table is used.
  // Number 6 is left out to stand for a missing file.
  const engine::EmbeddedResource table[] = {{"Levels/lv4", good.c_str(), good.size()},
                                            {"Levels/lv5", bad.c_str(), bad.size()},
                                            {"Levels/lv7", refused.c_str(), refused.size()}};
  const engine::Resources resources(table);

  const LevelFile four = LevelFile::Read(resources, 4);
  EXPECT_EQ(four.path, "Levels/lv4");
  EXPECT_EQ(four.problem, "");
  EXPECT_EQ(four.level.lv, 4);
  EXPECT_EQ(LevelFile::Read(resources, 5).problem, "The level's text is not one JSON object.");
  // The path is filled in even when nothing is found there, so a message can name the file that
  // was looked for.
  const LevelFile six = LevelFile::Read(resources, 6);
  EXPECT_EQ(six.path, "Levels/lv6");
  EXPECT_EQ(six.problem, "There is no such level file.");
  // This text passes the read with lv 7 and rot 90 and fails the record check. Both values must be
  // gone from the result, or a caller could build half of a refused level.
  const LevelFile seven = LevelFile::Read(resources, 7);
  EXPECT_EQ(seven.problem, "The start and end bases stand on one pad.");
  EXPECT_EQ(seven.level.lv, 0) << "a refused level is built from nothing of its record";
  EXPECT_EQ(seven.level.rot, 0);
}

TEST(LevelFile, EveryShippedLevelCanBePlayed) {
  const engine::Resources resources(engine::EmbeddedResources());
  for (int n = 1; n <= 30; ++n) {
    const LevelFile file = LevelFile::Read(resources, n);
    EXPECT_EQ(file.problem, "") << file.path;
    // The level check accepts any caption number, so this is where a file whose lv disagrees with
    // its name is caught.
    EXPECT_EQ(file.level.lv, n) << file.path;
  }
}

}  // namespace
