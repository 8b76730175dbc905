/*
 * Plays the game headless in fixed time steps and checks what its input, clock, resources and
 * printed text hold afterwards. The first tests drive HeadlessDriver directly. The ScriptRunner
 * tests feed lines of JSON to RunScript, which acts on a driver, prints states to one stream and
 * error lines to another, and returns the number of errors. Key presses last for one frame, so a
 * test reads them before it ticks again. Script cases get a driver of their own, so the clock and
 * the fingers start afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/services/resources.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text_input.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/headless/script_runner.h"
#include "render/null_renderer.h"

namespace {

// Both gestures are observed through the game's own touch events, so the driver's Drag and Pinch
// have to pass through the same finger handling that the game listens to. The long drag covers 500
// px in 0.15 s and counts as one swipe; the second covers 10 px in the same time and must leave
// the count at 1.
TEST(HeadlessDriver, ScriptedDragIsASwipeAndPinchSpreadsTheFingers) {
  platform::HeadlessDriver game;
  std::vector<glm::vec2> swipes;
  game.touch().onSwipe.Add([&](const touch::Finger&, glm::vec2 delta) { swipes.push_back(delta); });
  float widest = 0;
  game.touch().onFingerUpdate.Add([&](touch::Finger&) {
    auto fingers = game.touch().GetFingers();
    // A lone finger is its own centre and would measure nothing, so the spread is taken while both
    // fingers are down. Keeping the maximum makes the result independent of how many frames the
    // pinch is spread over.
    if (fingers.size() == 2) {
      widest = std::max(widest, game.touch().GetScaledDistance(fingers, touch::TouchInput::GetScreenCenter(fingers)));
    }
  });
  game.Frames(1);
  game.Drag({200, 900}, {700, 900}, 0.15);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_FLOAT_EQ(swipes[0].x, 500);
  EXPECT_FLOAT_EQ(swipes[0].y, 0);

  game.Drag({200, 900}, {210, 900}, 0.15);
  EXPECT_EQ(swipes.size(), 1u) << "too short for a swipe";

  // Set before the pinch, because the callback measures while the pinch is playing.
  game.engine().screen().dpi = 200;  // the reference density: scaled = pixels
  game.Pinch({540, 960}, 200, 600, 0.3);
  EXPECT_FLOAT_EQ(widest, 300) << "two fingers 600 px apart are 300 px from their centre";
}

// Half a second gives 30 frames, so one step is 1/60 s. Until takes a point on the clock, not a
// span: from 0.5 it runs 30 more frames to reach 60, where a span of 1.0 would have ended at 90.
TEST(HeadlessDriver, TimeAdvancesInWholeFixedSteps) {
  platform::HeadlessDriver game;
  game.Seconds(0.5);
  EXPECT_EQ(game.engine().clock().frame, 30u);
  game.Until(1.0);
  EXPECT_EQ(game.engine().clock().frame, 60u);
}

TEST(HeadlessDriver, OptionsBringTheirFilesRendererSetupAndFirstScene) {
  // Declared before the driver that is handed its address, so it is destroyed after it.
  render::NullRenderer renderer;
  platform::HeadlessOptions options;
  options.resourceFiles = {{"Levels/lv1", "{\"lv\": 1}"}, {"Notes/extra", "kept"}, {"Notes/extra", "shadowed"}};
  options.renderer = &renderer;
  std::vector<std::string> setUp;
  // An empty active scene name shows that no scene was loaded yet. That order matters: the scene
  // option names Sandbox, which is not known to the engine until this function registers it.
  options.setup = [&setUp](engine::Engine& e) {
    setUp.push_back(e.ActiveSceneName());
    RegisterSandboxScene(e);
  };
  options.scene = "Sandbox";
  platform::HeadlessDriver game(std::move(options));

  EXPECT_EQ(setUp, std::vector<std::string>{""}) << "set up once, before any scene";
  EXPECT_EQ(game.engine().ActiveSceneName(), "Sandbox");
  EXPECT_NE(game.engine().scene().Find("Cube"), nullptr) << "built and started at construction";
  EXPECT_EQ(game.engine().resources().LoadText("Levels/lv1"), "{\"lv\": 1}") << "in front of the game's own";
  EXPECT_EQ(game.engine().resources().LoadText("Notes/extra"), "kept") << "the first of a path wins";
  EXPECT_TRUE(game.engine().resources().LoadText("Levels/lv2")) << "the compiled-in assets stay behind";
  // Construction already drew one frame while loading the scene, so two more make 3.
  game.Frames(2);
  EXPECT_EQ(renderer.FrameCount(), 3u) << "the load's frame and two more";
}

// The condition holds first at frame 5 and the clock must stand exactly there, not a frame later.
// The wait for HTTP behaves differently: it ticks once even with nothing to wait for, which takes
// the clock from 5 to 6.
TEST(HeadlessDriver, TickUntilStopsWhenItsConditionHolds) {
  platform::HeadlessDriver game;
  EXPECT_TRUE(game.TickUntil([&] { return game.engine().clock().frame >= 5; }));
  EXPECT_EQ(game.engine().clock().frame, 5u);
  EXPECT_TRUE(game.TickUntilHttpSettled()) << "nothing in flight";
  EXPECT_EQ(game.engine().clock().frame, 6u) << "one frame more for finished requests";
}

TEST(ScriptRunner, RunsTimedCommandsAgainstTheSandboxAndReportsBadLines) {
  platform::HeadlessDriver game;
  RegisterSandboxScene(game.engine());
  game.LoadScene("Sandbox");
  std::istringstream script(
      "# comment\n"
      "{\"do\":\"state\"}\n"
      "{\"at\":0.5,\"do\":\"tapUI\",\"name\":\"ButtonToggle\"}\n"
      "not json\n"
      "{\"do\":\"fly\"}\n");
  std::ostringstream out, errors;
  EXPECT_EQ(platform::RunScript(game, script, out, errors), 2);
  EXPECT_NE(errors.str().find("script line 4: not valid JSON"), std::string::npos);
  EXPECT_NE(errors.str().find("script line 5: unknown command \"fly\""), std::string::npos);

  std::istringstream lines(out.str());
  std::string first, last;
  std::getline(lines, first);
  // The script asks for one state, before the tap. The second line of output is the state printed
  // when the script ends, so it shows the effect of the tap at 0.5 s.
  std::getline(lines, last);
  auto before = nlohmann::json::parse(first);
  auto after = nlohmann::json::parse(last);
  EXPECT_EQ(before["scene"], "Sandbox");
  EXPECT_EQ(before["objects"][1]["name"], "Cube");
  EXPECT_EQ(before["objects"][1]["active"], true);
  EXPECT_EQ(after["objects"][1]["active"], false) << "the button hid the cube";
  EXPECT_GE(after["time"].get<double>(), 0.5);
}

// A line that would run for ever, overflow a frame count or convert an out-of-range number is
// refused with its line number, and the clock stays where it was.
TEST(ScriptRunner, RefusesTimeSpansBeyondAnHourAndKeepsFarPointsDefined) {
  // Each refusal is compared as the whole error output, so a line may not be reported twice. Frame
  // counts are held to the same hour as seconds: at 60 frames a second that is 216000 frames, far
  // below 2147483647.
  const struct {
    const char* line;
    const char* refusal;
  } refused[] = {
      {R"({"do":"wait","seconds":4e7})", "script line 1: wait's \"seconds\" must be from 0 to 3600 seconds"},
      {R"({"do":"wait","seconds":1e9})", "script line 1: wait's \"seconds\" must be from 0 to 3600 seconds"},
      {R"({"do":"wait","seconds":-1})", "script line 1: wait's \"seconds\" must be from 0 to 3600 seconds"},
      {R"({"do":"wait","frames":2147483647})", "script line 1: wait's \"frames\" must be from 0 to 3600 seconds"},
      {R"({"do":"wait","frames":-5})", "script line 1: wait's \"frames\" must be from 0 to 3600 seconds"},
      {R"({"at":1e300,"do":"state"})", "script line 1: \"at\" may be at most 3600 seconds after the clock"},
      {R"({"do":"drag","from":[1,1],"to":[9,9],"seconds":4e7})",
       "script line 1: drag's \"seconds\" must be from 0 to 3600 seconds"},
      {R"({"do":"pinch","center":[5,5],"seconds":1e300})", "script line 1: pinch's \"seconds\" must be from 0 to 3600 seconds"},
      {R"({"do":"swipe","from":[1,1],"to":[9,9],"seconds":"slow"})", "script line 1: swipe's \"seconds\" must be a number"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.line);
    platform::HeadlessDriver game;
    std::istringstream script(c.line);
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors), 1);
    EXPECT_EQ(errors.str(), std::string(c.refusal) + "\n");
    // 0.1 s is six frames, so a refused wait or gesture that had started to play for long would
    // show here.
    EXPECT_LT(game.engine().clock().exactTime, 0.1);
  }

  platform::HeadlessDriver game;
  // Points are not limited the way times are: coordinates such as 1e300, beyond what a float can
  // hold, are still accepted. The last line names the point 3600 on the clock. The pinch has
  // already moved the clock on, so it lies within the hour allowed, and the run must reach it.
  std::istringstream script(
      "{\"do\":\"pinch\",\"center\":[1e300,-1e300],\"from\":1e300,\"seconds\":0.1}\n"
      "{\"do\":\"tap\",\"x\":-1e300,\"y\":3.4e38}\n"
      "{\"at\":3600,\"do\":\"state\"}\n");
  std::ostringstream out, errors;
  EXPECT_EQ(platform::RunScript(game, script, out, errors), 0) << errors.str();
  EXPECT_GE(game.engine().clock().exactTime, 3600) << "an hour is still fine";
}

// A key line is the key pressed and let go within one frame, routed as a keyboard's: Escape
// is the back, F (no window to fill) nothing; names are the README's, letters in either case.
TEST(ScriptRunner, KeyLinesPressOneKeyForOneFrameAndRefuseUnknownNames) {
  // A null refusal marks a line that must be accepted. Presses and back are checked for refused
  // lines too, where both must stay empty.
  struct Case {
    const char* line;
    std::vector<engine::KeyPress> presses;  // seen in the line's frame
    bool back;
    const char* refusal;
  };
  const Case cases[] = {
      {R"({"do":"key","key":"Tab","shift":true})", {{engine::Key::Tab, true}}, false, nullptr},
      {R"({"do":"key","key":"ArrowLeft"})", {{engine::Key::Left, false}}, false, nullptr},
      {R"({"do":"key","key":"q"})", {{engine::Key::Q, false}}, false, nullptr},
      {R"({"do":"key","key":"Escape"})", {}, true, nullptr},
      {R"({"do":"key","key":"F"})", {}, false, nullptr},
      {R"({"do":"key","key":"Ctrl"})", {}, false, "script line 1: no key named \"Ctrl\" (see the README for the names)"},
      {R"({"do":"key"})", {}, false, "script line 1: key needs \"key\", a key's name"},
      {R"({"do":"key","key":"Tab","shift":1})", {}, false, "script line 1: key's \"shift\" must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::HeadlessDriver game;
    std::istringstream script(c.line);
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors), c.refusal ? 1 : 0);
    if (c.refusal) {
      EXPECT_NE(errors.str().find(c.refusal), std::string::npos) << errors.str();
    }
    // RunScript returns with the clock still on the key's frame, so the press can be read here.
    // The Frames(1) further down moves past it.
    const std::vector<engine::KeyPress>& seen = game.engine().keys().Presses();
    // Fatal on a mismatch, since the loop below indexes the expected presses by the size of the
    // seen ones.
    ASSERT_EQ(seen.size(), c.presses.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].key, c.presses[i].key);
      EXPECT_EQ(seen[i].shift, c.presses[i].shift);
    }
    EXPECT_EQ(game.engine().input().BackThisFrame(), c.back);
    game.Frames(1);
    EXPECT_TRUE(game.engine().keys().Presses().empty()) << "one frame only";
  }
}

// While a scene has its text line open what is typed is the line's: a game key is left
// alone, Escape is still the back.
TEST(ScriptRunner, AnOpenTextLineKeepsTheGameKeysButNotTheBack) {
  platform::HeadlessDriver game;
  game.engine().text().Open("", engine::Rect{{0, 0}, {100, 50}});
  game.Key({engine::Key::Tab, false});
  EXPECT_TRUE(game.engine().keys().Presses().empty());
  game.Key({engine::Key::Escape, false});
  EXPECT_TRUE(game.engine().input().BackThisFrame());
  // The same Tab that was dropped above is recorded once the line is closed, so it was the open
  // line that held it back.
  game.engine().text().Close();
  game.Key({engine::Key::Tab, false});
  EXPECT_EQ(game.engine().keys().Presses().size(), 1u);
}

// What a script says comes back in its error line escaped and cut short: it can neither forge
// a line of its own nor drive the terminal, whatever the name or command it holds.
TEST(ScriptRunner, ErrorLinesShowTheScriptsTextEscapedAndCut) {
  // Newline and carriage return come back in their short forms, other control characters as hex
  // bytes; U+009B is two bytes in UTF-8 and shows as two escapes. The last case works out the cut:
  // the message after the line number keeps 200 bytes, of which the words up to the opening quote
  // take 17, leaving 183 letters. The remaining 59817 letters and the closing quote make 59818
  // more bytes.
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {R"({"do":"load","scene":"x\nscript line 99: forged"})", "script line 1: no scene named \"x\\nscript line 99: forged\""},
      {R"({"do":"load","scene":"\u001b[2J\u001b]0;title\u0007"})",
       "script line 1: no scene named \"\\x1b[2J\\x1b]0;title\\x07\""},
      {R"({"do":"\u009b31m\r"})", "script line 1: unknown command \"\\xc2\\x9b31m\\r\""},
      {R"({"do":")" + std::string(60000, 'a') + R"("})",
       "script line 1: unknown command \"" + std::string(200 - 17, 'a') + "... [" + std::to_string(60000 - 183 + 1) +
           " more bytes]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    platform::HeadlessDriver game;
    RegisterSandboxScene(game.engine());
    std::istringstream script(c.line);
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors), 1);
    EXPECT_EQ(errors.str(), c.error + "\n");
  }
}

// A line may be MAX_LINE_BYTES long; one byte more is refused with its number, without
// stopping the lines after it.
TEST(ScriptRunner, ALineOverTheCapIsRefusedWithItsNumberAndTheRestRuns) {
  const std::string state = R"({"do":"state"})";
  // JSON allows trailing spaces, so padding brings the line to exactly the cap without changing
  // what it means.
  const std::string atCap = state + std::string(platform::MAX_LINE_BYTES - state.size(), ' ');
  for (const std::string& ending : {std::string("\n"), std::string()}) {
    SCOPED_TRACE(ending.empty() ? "last line without a newline" : "newline at the end");
    std::istringstream script(atCap + "\n" + atCap + " \n" + R"({"do":"wait","frames":2})" "\n" + atCap + " " + ending);
    platform::HeadlessDriver game;
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors), 2);
    const std::string refusal = " bytes\n";
    EXPECT_EQ(errors.str(), "script line 2: longer than 65536" + refusal + "script line 4: longer than 65536" + refusal);
    const std::string states = out.str();
    EXPECT_EQ(std::count(states.begin(), states.end(), '\n'), 2) << "the line at the cap and the final state";
    EXPECT_EQ(game.engine().clock().frame, 2u) << "the line after the long one ran";
  }
}

TEST(ScriptRunner, AFingerIsAWholeNumberOrTheLineIsRefused) {
  // 2147483648 is one more than a 32-bit int holds, and 4294967296 would wrap to finger 0 if it
  // were simply narrowed. 1e2 equals a hundred but is written as a floating-point number, so it is
  // refused as well.
  for (const char* finger : {"1.5", "\"1\"", "true", "null", "-1", "2147483648", "4294967296", "1e2"}) {
    SCOPED_TRACE(finger);
    platform::HeadlessDriver game;
    std::istringstream script(std::string(R"({"do":"down","x":5,"y":5,"finger":)") + finger + "}");
    std::ostringstream out, errors;
    EXPECT_EQ(platform::RunScript(game, script, out, errors), 1);
    EXPECT_EQ(errors.str(), "script line 1: down's \"finger\" must be a whole number from 0 to 2147483647\n");
    // Runs a frame so that a finger put down by mistake would have time to appear in the list.
    game.Frames(1);
    EXPECT_TRUE(game.touch().GetFingers().empty()) << "no finger went down";
  }
  platform::HeadlessDriver game;
  // The largest index goes down first and the default finger second. They are listed in that
  // order, not sorted by index.
  std::istringstream script(R"({"do":"down","x":5,"y":5,"finger":2147483647})" "\n" R"({"do":"down","x":9,"y":9})");
  std::ostringstream out, errors;
  EXPECT_EQ(platform::RunScript(game, script, out, errors), 0) << errors.str();
  game.Frames(1);
  const auto fingers = game.touch().GetFingers();
  ASSERT_EQ(fingers.size(), 2u);
  EXPECT_EQ(fingers[0]->index, 2147483647);
  EXPECT_EQ(fingers[1]->index, 0) << "no finger: the first";
}

TEST(ScriptRunner, AScriptThatCannotBeReadFailsInsteadOfRunningNothing) {
  // On Linux a folder can be opened for reading, but the first read fails. Without a check for
  // that, the run would look like an empty script that ended with no errors.
  std::ifstream folder(::testing::TempDir());
  platform::HeadlessDriver game;
  std::ostringstream out, errors;
  EXPECT_EQ(platform::RunScript(game, folder, out, errors), 1);
  EXPECT_EQ(errors.str(), "script could not be read after line 0\n");
}

}  // namespace
