#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace {

TEST(TextInput, TypingReachesTheOpenLineBetweenFramesAndNothingReachesAClosedOne) {
  engine::Engine e;
  engine::TextInput& line = e.text();
  line.PushTyped("lost");
  e.Tick();
  EXPECT_EQ(line.Text(), "");
  line.Open("ab", {});
  line.PushTyped("c\n\td\x7f");
  EXPECT_EQ(line.Text(), "ab") << "typing shows from the next frame";
  e.Tick();
  EXPECT_EQ(line.Text(), "abcd") << "control characters are no text";
  line.PushErase();
  line.PushSubmit();
  e.Tick();
  EXPECT_EQ(line.Text(), "abc");
  EXPECT_TRUE(line.SubmittedThisFrame());
  e.Tick();
  EXPECT_FALSE(line.SubmittedThisFrame()) << "one frame only";
  line.PushWhole("pasted");
  e.Tick();
  EXPECT_EQ(line.Text(), "pasted");
  const auto generation = line.Generation();
  line.Close();
  EXPECT_NE(line.Generation(), generation);
  line.PushTyped("x");
  line.PushSubmit();
  e.Tick();
  EXPECT_FALSE(line.SubmittedThisFrame());
}

// The platform follows the field by the generation: a move that changes nothing, or one while
// the line is closed, must not tell it to show its field again.
TEST(TextInput, AMovedFieldIsNewsOnlyWhenTheOpenLinesFieldChanges) {
  engine::Engine e;
  engine::TextInput& line = e.text();
  const engine::Rect upright{{10, 20}, {110, 60}};
  const engine::Rect sideways{{300, 40}, {500, 90}};
  line.Open("4K", upright);
  line.PushTyped("2W");
  e.Tick();
  auto generation = line.Generation();
  line.Move(upright);
  EXPECT_EQ(line.Generation(), generation);
  line.Move(sideways);
  EXPECT_NE(line.Generation(), generation);
  EXPECT_EQ(line.Field().min, sideways.min);
  EXPECT_EQ(line.Field().max, sideways.max);
  EXPECT_EQ(line.Text(), "4K2W");
  EXPECT_TRUE(line.IsOpen());
  line.Close();
  generation = line.Generation();
  line.Move(upright);
  EXPECT_EQ(line.Generation(), generation);
  EXPECT_FALSE(line.IsOpen());
}

TEST(TextInput, TheLineKeepsWholeCharactersUpToItsLength) {
  engine::Engine e;
  engine::TextInput& line = e.text();
  line.Open("", {});
  line.PushTyped(std::string(engine::TextInput::MAX_LENGTH - 1, 'a') + "\xC3\xA9" + "z");  // é does not fit
  e.Tick();
  EXPECT_EQ(line.Text(), std::string(engine::TextInput::MAX_LENGTH - 1, 'a'));
  line.PushWhole("caf\xC3\xA9");
  line.PushErase();
  e.Tick();
  EXPECT_EQ(line.Text(), "caf") << "an erase takes the whole é";
}

}  // namespace
