/*
 * Exercises an on-screen message log that is reached through static calls. Write finds the live
 * overlay through the static Instance and adds a line to its Text component, and AppendText does
 * the same on a given overlay. Instance is shared by the whole process, so the tests also pin
 * which overlay holds it and when it counts as empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_components.h"
#include "game/diagnostics/gui_debugger.h"
#include "support/game_fixture.h"

namespace {

GuiDebugger& MakeOverlay(engine::Scene& s, const std::string& initial = "") {
  engine::GameObject& o = s.CreateObject("Debug");
  auto& text = o.AddComponent<engine::Text>();
  text.text = initial;
  auto& overlay = o.AddComponent<GuiDebugger>();
  // The component is added before its text is set, so no message may be written until this line
  // has run.
  overlay.text = &text;
  return overlay;
}

TEST(GuiDebugger, EveryMessageStartsOnANewLine) {
  GameFixture f;
  GuiDebugger& overlay = MakeOverlay(f.engine().scene());
  GuiDebugger::Write("A");
  overlay.AppendText("B");
  // An empty message still costs its line break, hence the trailing newline in the result.
  GuiDebugger::Write("");
  EXPECT_EQ(overlay.text->text, "\nA\nB\n");
}

TEST(GuiDebugger, LinesFollowTheTextTheSceneGaveIt) {
  GameFixture f;
  GuiDebugger& overlay = MakeOverlay(f.engine().scene(), "Debug");
  GuiDebugger::Write("-3 Connected7");
  EXPECT_EQ(overlay.text->text, "Debug\n-3 Connected7");
}

TEST(GuiDebugger, TextKeepsTheNewestWholeLinesWithinItsBound) {
  GameFixture f;
  GuiDebugger& overlay = MakeOverlay(f.engine().scene());
  // Holds everything ever written, 208,890 bytes by the end, so the kept text can be compared with
  // its tail.
  std::string untrimmed;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "line " + std::to_string(i);
    GuiDebugger::Write(line);
    untrimmed += "\n" + line;
    ASSERT_LE(overlay.text->text.size(), GuiDebugger::MAX_TEXT_BYTES);
  }
  const std::string& kept = overlay.text->text;
  EXPECT_GT(kept.size(), GuiDebugger::MAX_TEXT_BYTES / 2);
  EXPECT_TRUE(untrimmed.ends_with(kept)) << "the newest lines, in order";
  EXPECT_EQ(kept.front(), '\n') << "cut at a line start";

  // This message has no line break inside it to cut at, yet the bound must hold and the next line
  // must arrive whole.
  GuiDebugger::Write(std::string(3 * GuiDebugger::MAX_TEXT_BYTES, 'x'));  // one giant message
  EXPECT_LE(overlay.text->text.size(), GuiDebugger::MAX_TEXT_BYTES);
  GuiDebugger::Write("after");
  EXPECT_TRUE(overlay.text->text.ends_with("\nafter"));
}

TEST(GuiDebugger, ASecondOverlayRemovesItselfAndLinesKeepGoingToTheFirst) {
  GameFixture f;
  GuiDebugger& first = MakeOverlay(f.engine().scene());
  GuiDebugger& second = MakeOverlay(f.engine().scene());
  // No frame has run since the second overlay was added: it must be marked destroyed already.
  engine::GameObject& secondObject = second.gameObject();
  EXPECT_TRUE(secondObject.IsDestroyed());
  EXPECT_EQ(GuiDebugger::Instance.Get(), &first);
  GuiDebugger::Write("x");
  EXPECT_EQ(first.text->text, "\nx");
}

TEST(GuiDebugger, WithoutALiveOverlayMessagesAreDropped) {
  GameFixture f;
  GuiDebugger::Write("nobody listens");
  EXPECT_FALSE(GuiDebugger::Instance);
  GuiDebugger& overlay = MakeOverlay(f.engine().scene());
  f.engine().scene().Destroy(overlay.gameObject());
  EXPECT_FALSE(GuiDebugger::Instance) << "a destroyed overlay counts as absent";
  GuiDebugger& next = MakeOverlay(f.engine().scene());
  EXPECT_EQ(GuiDebugger::Instance.Get(), &next);
}

}  // namespace
