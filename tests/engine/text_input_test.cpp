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
