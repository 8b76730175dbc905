/*
 * Feeds levels, as JSON text and as finished records, to the level check and compares the verdicts
 * with the expected reason and sentence. Most texts are one sound level with a single part
 * replaced, so a refusal can be traced to that part. Verdict takes a text through the two stages
 * in order: the strict read fills a record, and the record check judges it if the read found
 * nothing wrong. The last test skips the read and hands records to the check directly.
 */
#include "game/level/level_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using Reason = LevelCheck::Reason;

// Start feeds cell (1,0) from the south, end leaves cell (1,3) to the north: three straights
// and a fourth piece of any road-carrying shape join them.
const std::string START = R"({"name": "base-1", "rot": 0, "x": -1, "y": -2})";
// The end base has x 0 and the start base x -1, yet both serve column 1: the half turn changes
// which cell a base at a given position faces. Changing rot here without x would move the road's
// end.
const std::string END = R"({"name": "base-2", "rot": 180, "x": 0, "y": 2})";

// Extra is pasted in before the closing brace, so it must be empty or begin with a comma. It may
// repeat a key that stands earlier, and the later value counts: with ", "rot": 45" the level is
// judged by 45, not by the 0 written first.
std::string LevelText(const std::string& start = START, const std::string& extra = "", const std::string& end = END) {
  return R"({"lv": 2, "rot": 0, "startPoint": )" + start + R"(, "endPoint": )" + end + extra + "}";
}

// The fields follow a comma, so they must not be empty. A second "name" among them replaces
// base-1, and a "rot" left out falls back to 0.
std::string StartAt(const std::string& fields) { return R"({"name": "base-1", )" + fields + "}"; }

// Returns the first stage's problem if there is one, otherwise the second's, and nullopt when both
// accept the text. The record is new on each call, so no case inherits values from the one before.
std::optional<LevelCheck::Problem> Verdict(std::string_view text) {
  Data::Level level;
  std::optional<LevelCheck::Problem> problem = LevelCheck::Read(text, level);
  return problem ? problem : LevelCheck::Check(level);
}

// The order of the checks matters to some rows. A world yaw of 720 is a whole number of quarter
// turns but fails on range, while 45 is in range and fails as no quarter turn. An x of 101 fits 32
// bits, so it passes the read and is refused by the record check, with the same reason the read
// gives for 4294967295.
TEST(LevelCheck, RefusesEveryLooseLevelWithItsReason) {
  struct Case {
    const char* what;
    std::string text;
    Reason reason;
    std::string sentence;
  };
  const std::string middle = R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 90, "x": -2, "y": 0})";
  // Ten names, one for each piece a level can offer; a piece added to the game has to be added
  // here too, or the level would still offer something.
  const std::string allHidden =
      R"(, "blackList": ["Straight1", "Straight2", "Straight3", "Corner1", "Corner2", "Corner3", "Corner4",
                         "Tee1", "Tee2", "Cross1"])";
  // One fault for each row, and the order of the rows follows the two stages. In the last row the
  // black list takes six of the ten names and leaves the four corners, so the failure is a missing
  // road and not a missing piece.
  const Case cases[] = {
      // The strict read.
      {"text after a NUL byte", LevelText() + std::string(1, '\0') + "garbage", Reason::NUL_BYTE,
       "The level's text holds a NUL byte."},
      {"text after the object", LevelText() + " {}", Reason::NOT_ONE_OBJECT, "The level's text is not one JSON object."},
      {"cut short", "{\"lv\": 2,", Reason::NOT_ONE_OBJECT, "The level's text is not one JSON object."},
      {"an array", "[1, 2]", Reason::NOT_ONE_OBJECT, "The level's text is not one JSON object."},
      {"a coordinate as text", LevelText(StartAt(R"("x": "-1", "y": -2)")), Reason::WRONG_TYPE,
       "The value of startPoint.x must be a whole number."},
      {"a fraction", LevelText(StartAt(R"("rot": 0.5, "x": -1, "y": -2)")), Reason::WRONG_TYPE,
       "The value of startPoint.rot must be a whole number."},
      {"null", R"({"lv": null})", Reason::WRONG_TYPE, "The value of lv must be a whole number."},
      {"a coordinate past 32 bits", LevelText(StartAt(R"("x": 4294967295, "y": -2)")), Reason::OUT_OF_RANGE,
       "The value of startPoint.x is out of range."},
      {"a coordinate past 64 bits", LevelText(StartAt(R"("x": -1, "y": -99999999999999999999)")), Reason::OUT_OF_RANGE,
       "The value of startPoint.y is out of range."},
      {"a base that is no object", LevelText(START, "", "7"), Reason::WRONG_TYPE,
       "The value of endPoint must be an object."},
      {"enabled as a number", LevelText(START, R"(, "middlePoint": {"enabled": 1})"), Reason::WRONG_TYPE,
       "The value of middlePoint.enabled must be true or false."},
      {"a name as a number", LevelText(StartAt(R"("name": 1)")), Reason::WRONG_TYPE,
       "The value of startPoint.name must be a text."},
      {"a blackList that is one text", LevelText(START, R"(, "blackList": "Cross1")"), Reason::WRONG_TYPE,
       "The value of blackList must be a list of texts."},
      {"a blackList of numbers", LevelText(START, R"(, "blackList": ["Tee1", 1])"), Reason::WRONG_TYPE,
       "The value of blackList[1] must be a text."},
      // The record check.
      {"a coordinate far off the board", LevelText(StartAt(R"("x": 101, "y": -2)")), Reason::OUT_OF_RANGE,
       "The value of startPoint.x is out of range."},
      {"a world yaw of many turns", LevelText(START, R"(, "rot": 720)"), Reason::OUT_OF_RANGE,
       "The value of rot is out of range."},
      {"a world between quarter turns", LevelText(START, R"(, "rot": 45)"), Reason::WORLD_YAW,
       "The board's starting turn of 45 degrees is not a quarter turn."},
      {"an unknown template", LevelText(R"({"name": "base-4", "x": -1, "y": -2})"), Reason::UNKNOWN_TEMPLATE,
       "The start base's template \"base-4\" is unknown."},
      {"a leading blank", LevelText(R"({"name": " base-1", "x": -1, "y": -2})"), Reason::UNKNOWN_TEMPLATE,
       "The start base's template \" base-1\" is unknown."},
      {"no end base at all", R"({"startPoint": )" + START + "}", Reason::UNKNOWN_TEMPLATE,
       "The end base's template \"\" is unknown."},
      {"a middle base of no template",
       LevelText(START, R"(, "middlePoint": {"enabled": true, "name": "base", "rot": 90, "x": -2, "y": 0})"),
       Reason::UNKNOWN_TEMPLATE, "The middle base's template \"base\" is unknown."},
      {"a base between quarter turns", LevelText(StartAt(R"("rot": 100, "x": -1, "y": -2)")), Reason::BASE_YAW,
       "The start base's turn of 100 degrees is not a quarter turn."},
      {"a base feeding no cell", LevelText(StartAt(R"("x": -1, "y": -3)")), Reason::BASE_FEEDS_NO_CELL,
       "The start base leads to no cell of the board."},
      {"a base on the board", LevelText(START, "", R"({"name": "base-2"})"), Reason::BASE_ON_BOARD,
       "The end base stands on the board."},
      {"two bases on one pad", LevelText(START, "", R"({"name": "base-2", "x": -1, "y": -2})"), Reason::SHARED_PAD,
       "The start and end bases stand on one pad."},
      // Exits that meet with no piece: one of the bases then faces away from the board.
      {"bases facing each other", LevelText(START, "", R"({"name": "base-2", "rot": 180, "x": 0, "y": -2})"),
       Reason::BASE_FEEDS_NO_CELL, "The end base leads to no cell of the board."},
      {"the middle base on the end base's pad",
       LevelText(START, R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 180, "x": 0, "y": 2})"),
       Reason::SHARED_PAD, "The end and middle bases stand on one pad."},
      {"every piece hidden", LevelText(START, allHidden), Reason::NO_PIECE, "The level offers no piece."},
      {"no road with the offered pieces",
       LevelText(START, middle + R"(, "blackList": ["Straight1", "Straight2", "Straight3", "Tee1", "Tee2", "Cross1"])"),
       Reason::NO_ROAD, "No road joins the bases with the offered pieces."},
  };
  for (const Case& c : cases) {
    const std::optional<LevelCheck::Problem> problem = Verdict(c.text);
    // ASSERT and not EXPECT, because the next lines dereference the problem. A text wrongly
    // accepted therefore ends the test and the later rows do not run.
    ASSERT_NE(problem, std::nullopt) << c.what;
    EXPECT_EQ(problem->reason, c.reason) << c.what;
    // The sentence also covers the details that the reason leaves out: startPoint.x and
    // startPoint.y out of range share one reason and differ just in the text.
    EXPECT_EQ(problem->Text(), c.sentence) << c.what;
  }
}

// Marks where the check is meant to be lenient. Template names match in any letter case, but
// black-list names must match exactly, and one that matches nothing is ignored. A disabled middle
// base is not judged at all: its x of 9999 passes, although 101 is refused for the start base.
TEST(LevelCheck, AcceptsWhatALevelFileMayHold) {
  const std::string middle = R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 90, "x": -2, "y": 0})";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a plain level", LevelText()},
      {"a middle base and a black list", LevelText(START, middle + R"(, "blackList": ["Tee1", "Cross1"])")},
      {"unknown keys", LevelText(StartAt(R"("x": -1, "y": -2, "rotation": "any")"), R"(, "comment": [1, {"a": null}])")},
      {"missing keys at their defaults", R"({"startPoint": )" + START + R"(, "endPoint": )" + END + "}"},
      {"a caption number of another level", LevelText(START, R"(, "lv": 99)")},
      {"black-list names that match no piece", LevelText(START, R"(, "blackList": ["cross1", " Tee1", "Nope"])")},
      {"template names in any letter case", LevelText(R"({"name": "BASE-1", "x": -1, "y": -2})")},
      {"a disabled middle base holding anything",
       LevelText(START, R"(, "middlePoint": {"enabled": false, "name": "nothing", "rot": 7, "x": 9999})")},
      {"quarter turns below zero and a whole turn", LevelText(StartAt(R"("rot": -360, "x": -1, "y": -2)"), R"(, "rot": -90)")},
      {"blanks around the object", "\n\t " + LevelText() + " \r\n"},
  };
  // The message after << is evaluated only when the comparison fails, so the nullopt of an
  // accepted text is never dereferenced. Verdict can be called again for it because it keeps no
  // state.
  for (const auto& c : cases) EXPECT_EQ(Verdict(c.text), std::nullopt) << c.what << ": " << Verdict(c.text)->Text();
}

// Unknown keys do not make a level unplayable, so they are reported apart from the verdict, as a
// dotted path from the top of the object. A disabled middle base is searched as well. The result
// is empty both when every key is known and when the text is not JSON, so an empty result does not
// prove that the text reads.
TEST(LevelCheck, NamesTheFirstKeyNoFieldReads) {
  const struct {
    std::string text;
    const char* key;
  } cases[] = {
      {LevelText(), ""},
      {LevelText(START, R"(, "blacklist": [])"), "blacklist"},
      {LevelText(StartAt(R"("rotation": 0, "x": -1, "y": -2)")), "startPoint.rotation"},
      {LevelText(START, R"(, "middlePoint": {"enabled": false, "Name": "base-3"})"), "middlePoint.Name"},
      {"not json", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelCheck::UnknownKey(c.text), c.key) << c.text;
}

// Codes and the workshop hand over records, not text: the check alone must keep them sane.
TEST(LevelCheck, JudgesARecordMadeInCode) {
  // The initialisers go in the order enabled, name, rot, x, y. The record equals the level of
  // START and END, so it is accepted before anything is changed.
  Data::Level level;
  level.startPoint = {true, "base-1", 0, -1, -2};
  level.endPoint = {true, "base-2", 180, 0, 2};
  EXPECT_EQ(LevelCheck::Check(level), std::nullopt);

  // Far enough that 3 * x would overflow: refused before anything multiplies it.
  level.startPoint.x = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(LevelCheck::Check(level), (LevelCheck::Problem{Reason::OUT_OF_RANGE, {"startPoint.x"}}));
  // Each fault is undone before the next is made, so that a verdict can come from one field alone.
  level.startPoint.x = -1;
  // The lowest 32-bit value has no positive counterpart: negating it or taking its absolute value
  // would overflow, so the range has to be tested first.
  level.endPoint.rot = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(LevelCheck::Check(level), (LevelCheck::Problem{Reason::OUT_OF_RANGE, {"endPoint.rot"}}));
  level.endPoint.rot = 180;
  level.rot = 270;
  EXPECT_EQ(LevelCheck::Check(level), std::nullopt) << "a turned board keeps its road";
}

}  // namespace
