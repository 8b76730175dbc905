/*
 * Turns levels into short codes and back and checks that play survives the trip, that mistyped
 * codes are refused, and that each refusal gives its reason. Made builds records from pad numbers
 * and CodeOf encodes them; most tests then decode the code, or a damaged copy of it. Levels are
 * compared through PlayOf, since a decoded record may spell the same puzzle differently. Encoding
 * does not ask whether a level can be played; decoding does.
 */
#include "game/level/level_code.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <string>

#include "engine/services/embedded_resources.h"
#include "game/level/level_file.h"
#include "game/level/level_layout.h"
#include "game/level/ring_pad.h"
#include "game/board/floating_pieces.h"
#include "game/board/level_model.h"
#include "game/board/level_solver.h"

namespace {

// What a code must keep of a level: everything that changes play.
LevelLayout PlayOf(const Data::Level& level) { return LevelLayout::Of(level).value_or(LevelLayout{}); }

// Start, end and middle are pad numbers, and RingPad supplies the position and turn that belong to
// each. The yaw, the hidden names and the rocks are stored as given, so a test can pass values
// that need normalising.
Data::Level Made(int start, int end, int middle, int rot, std::vector<std::string> hidden,
                 std::vector<Data::Cell> rocks = {}) {
  Data::Level level;
  level.rot = rot;
  level.startPoint = RingPad::FromIndex(start).Base("base-1");
  level.endPoint = RingPad::FromIndex(end).Base("base-2");
  // A negative number means no middle base and leaves the record's default, which is disabled.
  // Zero is a real pad, so the test must be >= 0.
  if (middle >= 0) level.middlePoint = RingPad::FromIndex(middle).Base("base-3");
  level.blackList = std::move(hidden);
  level.blocked = std::move(rocks);
  return level;
}

// EXPECT is used because gtest's ASSERT macros need a function that returns void. On failure the
// empty string goes back and the caller's own checks fail next.
std::string CodeOf(const Data::Level& level) {
  const std::optional<std::string> code = LevelCode::Encode(level);
  EXPECT_TRUE(code);
  return code.value_or("");
}

// Each level is compared in two ways: by its layout, and by what the solver finds in the original
// and in the decoded record. The second would notice a difference in play that the layout
// comparison does not cover.
TEST(LevelCode, EveryShippedLevelComesBackAsItPlays) {
  const engine::Resources resources(engine::EmbeddedResources());
  for (int n = 1; n <= 30; ++n) {
    const LevelFile file = LevelFile::Read(resources, n);
    ASSERT_TRUE(file.problem.empty()) << n;
    const std::string code = CodeOf(file.level);
    EXPECT_EQ(code.size(), static_cast<std::size_t>(LevelCode::LENGTH));
    const LevelCode::Decoded decoded = LevelCode::Decode(code);
    ASSERT_EQ(decoded.problem, "") << "level " << n << " code " << code;
    EXPECT_EQ(PlayOf(decoded.level), PlayOf(file.level)) << "level " << n;
    EXPECT_EQ(decoded.level.startPoint.name, "base-1");
    EXPECT_EQ(decoded.level.endPoint.name, "base-2");
    EXPECT_EQ(LevelCode::Encode(decoded.level), code) << "a decoded level codes as itself";
    const SolverResult before = LevelSolver::Solve(LevelModel::FromRecord(file.level));
    const SolverResult after = LevelSolver::Solve(LevelModel::FromRecord(decoded.level));
    EXPECT_EQ(std::tie(after.fewestPieces, after.fewestTurns, after.routes, after.mostPieces),
              std::tie(before.fewestPieces, before.fewestTurns, before.routes, before.mostPieces))
        << "the solver sees the same puzzle in level " << n;
  }
}

// The yaws -90 and 450 play as 270 and 90. Hiding Straight1, Corner1 and Corner2 leaves two
// straights and two corners, and the decoded level must offer as many, whichever copies it names.
// The rocks are listed out of order on purpose.
TEST(LevelCode, EdgeLevelsComeBackAsTheyPlay) {
  const struct {
    const char* what;
    Data::Level level;
  } cases[] = {
      {"every piece, the last pads, a middle base", Made(15, 14, 13, 270, {})},
      {"rocks on the board's corners and middle", Made(0, 12, -1, 0, {}, {{3, 3}, {0, 3}, {1, 1}, {2, 2}})},
      {"a yaw below zero", Made(3, 9, -1, -90, {"Cross1"})},
      {"a yaw beyond a full turn", Made(4, 12, 0, 450, {"Tee2"})},
      {"later copies offered, earlier ones hidden", Made(2, 7, 11, 180, {"Straight1", "Corner1", "Corner2"})},
      {"names that match no piece", Made(6, 5, -1, 90, {"Boulder", "cross1"})},
  };
  for (const auto& c : cases) {
    const LevelCode::Decoded decoded = LevelCode::Decode(CodeOf(c.level));
    ASSERT_EQ(decoded.problem, "") << c.what;
    EXPECT_EQ(PlayOf(decoded.level), PlayOf(c.level)) << c.what;
  }
}

TEST(LevelCode, IsReadWhateverTheLetterCaseSpacesDashesAndLookAlikes) {
  const std::string code = CodeOf(Made(1, 8, -1, 90, {"Tee1"}));
  std::string typed;
  // The cast matters: tolower on a negative char is undefined behaviour.
  for (char c : code) typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  typed.insert(5, " - ");
  // Clean gives back the canonical form: o reads as 0, and i and l read as 1, in either case. U
  // has no such reading and makes the whole text fail.
  EXPECT_EQ(LevelCode::Clean(typed), code);
  EXPECT_EQ(LevelCode::Clean("o0Ii1Ll"), "0011111");
  EXPECT_FALSE(LevelCode::Clean("ABCU"));
  EXPECT_EQ(LevelCode::Decode(typed).problem, "");
}

// With 10 places and 31 other symbols for each, this tries 310 typos, then swaps of any two
// places, not just neighbours.
TEST(LevelCode, RefusesEveryWrongCharacterAndEverySwap) {
  const std::string code = CodeOf(Made(15, 14, 13, 270, {}));
  for (std::size_t i = 0; i < code.size(); ++i) {
    for (const char* s = LevelCode::ALPHABET; *s; ++s) {
      // Putting the same symbol back would leave a valid code, which must not be refused; the swap
      // loop skips equal characters for the same reason.
      if (*s == code[i]) continue;
      std::string typo = code;
      typo[i] = *s;
      EXPECT_NE(LevelCode::Decode(typo).problem, "") << typo;
    }
    for (std::size_t j = i + 1; j < code.size(); ++j) {
      if (code[i] == code[j]) continue;
      std::string swapped = code;
      std::swap(swapped[i], swapped[j]);
      EXPECT_NE(LevelCode::Decode(swapped).problem, "") << swapped;
    }
  }
}

TEST(LevelCode, SaysWhyATextIsNoCode) {
  const std::string code = CodeOf(Made(0, 4, -1, 0, {}));
  // A code's number is the version times LevelCount plus the level's own number. WithCheck adds
  // matching check characters, so these two get past the typo test and fail on the version: one
  // above the current one here, and 0 for the plain 17 below.
  const std::string newer = LevelCode::WithCheck((LevelCode::VERSION + 1) * LevelCode::LevelCount() + 17);
  const std::string older = LevelCode::WithCheck(17);
  const std::string noPiece = CodeOf(Made(0, 1, -1, 0, {"Straight1", "Straight2", "Straight3", "Corner1", "Corner2",
                                                         "Corner3", "Corner4", "Tee1", "Tee2", "Cross1"}));
  const std::string onePad = CodeOf(Made(6, 6, -1, 0, {}));
  // Only Cross1 is left, so there is a piece on offer but no road between pads 0 and 15.
  const std::string noRoad = CodeOf(Made(0, 15, -1, 0, {"Straight1", "Straight2", "Straight3", "Corner1", "Corner2",
                                                         "Corner3", "Corner4", "Tee1", "Tee2"}));
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", "Type a level code first."},
      {code.substr(0, 9), "A level code has 10 characters; this one has 9."},
      {code + "7", "A level code has 10 characters; this one has 11."},
      {code.substr(0, 4) + "U" + code.substr(5), "A level code has only letters and digits."},
      {"https://x/#play=" + code, "A level code has only letters and digits."},
      {code.substr(0, 9) + (code[9] == 'Z' ? "Y" : "Z"), "That code has a typo: a character is wrong or two have swapped."},
      {newer, "That code comes from a newer Mossgate."},
      {older, "That is not a level code."},
      // A code can carry a level the level check refuses; decoding says why, in its words.
      {noPiece, "The level offers no piece."},
      {onePad, "The start and end bases stand on one pad."},
      {noRoad, "No road joins the bases with the offered pieces."},
  };
  // Characters are judged before length: the row with a web address in front is far too long, yet
  // the answer is about its characters.
  for (const auto& c : cases) EXPECT_EQ(LevelCode::Decode(c.text).problem, c.problem) << c.text;
}

TEST(LevelCode, RefusesRandomText) {
  // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
  std::mt19937 random(22);
  std::uniform_int_distribution<int> symbol(0, 31);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    for (int k = 0; k < LevelCode::LENGTH; ++k) text += LevelCode::ALPHABET[symbol(random)];
    const LevelCode::Decoded decoded = LevelCode::Decode(text);
    if (decoded.problem.empty()) {
      // The check lets one text in a thousand through; its level is then one a code can carry.
      EXPECT_EQ(LevelCode::Encode(decoded.level), text);
    }
  }
}

TEST(LevelCode, LevelsThatStandOffThePadsHaveNoCode) {
  // Made can place bases on proper pads only, so the faults are written in afterwards. Encode must
  // give nothing for a position on the board or a turn of 45 or 30 degrees, instead of rounding to
  // the nearest level it could carry.
  Data::Level onBoard = Made(0, 4, -1, 0, {});
  onBoard.endPoint.x = 0;
  onBoard.endPoint.y = 0;
  Data::Level halfTurn = Made(0, 4, -1, 45, {});
  Data::Level middleOff = Made(0, 4, 8, 0, {});
  middleOff.middlePoint.rot = 30;
  for (const Data::Level& level : {onBoard, halfTurn, middleOff}) EXPECT_FALSE(LevelCode::Encode(level));
}

}  // namespace
