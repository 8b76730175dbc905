/*
 * Checks how level records are parsed from JSON, printed as text and looked up by number. Parse
 * fills a record the caller owns and reports success. LevelFile::Read turns a number into a
 * resource path, reads that resource and returns path, record and problem together, with an empty
 * problem meaning success. Most cases use inline text or a small table, and the last one reads the
 * resources built into the program.
 */
#include "game/level/level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/embedded_resources.h"
#include "game/level/level_file.h"

namespace {

TEST(Level, ReadsEveryFieldOfAFullFile) {
  Data::Level level;
  // Beyond the plain values, the text carries a negative rotation, mixed-case names and an unknown
  // "comment" key. None of these makes Parse fail, and names keep their case.
  ASSERT_TRUE(Data::Level::Parse(R"({
    "lv": 12, "rot": -90,
    "startPoint": {"enabled": false, "name": "base-1", "rot": 90, "x": -2, "y": 0},
    "endPoint": {"enabled": true, "name": "BASE-2", "rot": 270, "x": 2, "y": 1},
    "middlePoint": {"enabled": true, "name": "base-3", "rot": 180, "x": 0, "y": -2},
    "blackList": ["Tee1", "Cross1"], "comment": "ignored"})",
                                  level));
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

TEST(Level, MissingKeysAndValuesOfTheWrongKindKeepTheirDefaults) {
  Data::Level level;
  // Parse still returns true here, because a bad value costs only its own field. The fraction
  // leaves lv at 0, the number in place of endPoint leaves that whole point at its defaults, and
  // startPoint takes x = 3 while its name stays empty.
  ASSERT_TRUE(Data::Level::Parse(R"({"lv": 1.5, "Rot": 90, "startPoint": {"x": 3}, "endPoint": 7})", level));
  EXPECT_EQ(level.lv, 0) << "an integer field takes no fraction";
  EXPECT_EQ(level.rot, 0) << "keys are case-sensitive";
  EXPECT_EQ(level.startPoint.x, 3);
  EXPECT_EQ(level.startPoint.name, "");
  EXPECT_EQ(level.endPoint.x, 0);
  EXPECT_FALSE(level.middlePoint.enabled) << "no middlePoint: no middle base";
  EXPECT_TRUE(level.blackList.empty());
}

TEST(Level, TextThatIsNotOneJsonObjectIsRefusedAndLeavesTheRecordAlone) {
  for (const char* text : {"", "{\"lv\": 3", "[1, 2]", "\"lv\"", "not json"}) {
    Data::Level level;
    // A value that differs from the default of 0 shows that a refused text writes nothing. The
    // cut-off {"lv": 3 matters most, as its lv could be read before the missing brace is noticed.
    level.lv = 42;
    EXPECT_FALSE(Data::Level::Parse(text, level)) << text;
    EXPECT_EQ(level.lv, 42) << text;
  }
}

TEST(Level, DetailsHaveThreeLinesOrFourWithAnEnabledMiddleBaseAndNoFinalLineFeed) {
  Data::Level level;
  level.lv = 7;
  level.startPoint = {true, "base-1", 90, -2, 0};
  // The end point is disabled yet still gets its line. Only the middle point's enabled flag
  // decides whether a line appears, and that line goes between start and end.
  level.endPoint = {false, "base-2", 0, 2, 1};
  level.middlePoint = {false, "base-3", 180, 0, -1};
  EXPECT_EQ(level.Details(), "Level: 7\nStartPoint: base-1 > 90 At -2,0\nEndPoint: base-2 > 0 At 2,1");
  level.middlePoint.enabled = true;
  EXPECT_EQ(level.Details(),
            "Level: 7\nStartPoint: base-1 > 90 At -2,0\nMiddlePoint: base-3 > 180 At 0,-1\nEndPoint: base-2 > 0 At 2,1");
  EXPECT_EQ(Data::Level{}.Details(), "Level: 0\nStartPoint:  > 0 At 0,0\nEndPoint:  > 0 At 0,0")
      << "a missing name contributes nothing";
}

TEST(LevelFile, IsFoundByTheLevelNumberAndSaysWhyItCannotBeRead) {
  EXPECT_EQ(LevelFile::PathOf(12), "Levels/lv12");
  EXPECT_EQ(LevelFile::PathOf(1), "Levels/lv1");
  const std::string good = R"({"lv": 4})";
  const std::string bad = R"({"lv": )";
  // The table holds raw pointers into good and bad, so both strings must stay alive and unchanged
  // while it is in use.
  const engine::EmbeddedResource table[] = {{"Levels/lv4", good.c_str(), good.size()},
                                            {"Levels/lv5", bad.c_str(), bad.size()}};
  const engine::Resources resources(table);

  const LevelFile four = LevelFile::Read(resources, 4);
  EXPECT_EQ(four.path, "Levels/lv4");
  EXPECT_EQ(four.problem, "");
  EXPECT_EQ(four.level.lv, 4);
  EXPECT_EQ(LevelFile::Read(resources, 5).problem, "not a JSON object");
  // A failed read still fills in the path, so a caller can tell which file was wanted.
  const LevelFile six = LevelFile::Read(resources, 6);
  EXPECT_EQ(six.path, "Levels/lv6");
  EXPECT_EQ(six.problem, "no such level file");
}

TEST(LevelFile, LevelOneShipsWithTheGame) {
  const LevelFile one = LevelFile::Read(engine::Resources(engine::EmbeddedResources()), 1);
  EXPECT_EQ(one.problem, "");
  EXPECT_EQ(one.level.lv, 1);
}

}  // namespace
