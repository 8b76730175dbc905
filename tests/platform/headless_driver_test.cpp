#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_driver.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/headless/script_runner.h"

namespace {

platform::HeadlessOptions Offline() {
  platform::HeadlessOptions options;
  options.realHttp = false;
  return options;
}

TEST(HeadlessDriver, ScriptedDragIsASwipeAndPinchSpreadsTheFingers) {
  platform::HeadlessDriver game(Offline());
  std::vector<glm::vec2> swipes;
  game.touch().onSwipe.Add([&](const touch::Finger&, glm::vec2 delta) { swipes.push_back(delta); });
  float widest = 0;
  game.touch().onFingerUpdate.Add([&](touch::Finger&) {
    auto fingers = game.touch().GetFingers();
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

  game.engine().screen().dpi = 200;  // the reference density: scaled = pixels
  game.Pinch({540, 960}, 200, 600, 0.3);
  EXPECT_FLOAT_EQ(widest, 300) << "two fingers 600 px apart are 300 px from their centre";
}

TEST(HeadlessDriver, TimeAdvancesInWholeFixedSteps) {
  platform::HeadlessDriver game(Offline());
  game.Seconds(0.5);
  EXPECT_EQ(game.engine().clock().frame, 30u);
  game.Until(1.0);
  EXPECT_EQ(game.engine().clock().frame, 60u);
}

TEST(ScriptRunner, RunsTimedCommandsAgainstTheSandboxAndReportsBadLines) {
  platform::HeadlessDriver game(Offline());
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
  std::getline(lines, last);
  auto before = nlohmann::json::parse(first);
  auto after = nlohmann::json::parse(last);
  EXPECT_EQ(before["scene"], "Sandbox");
  EXPECT_EQ(before["objects"][1]["name"], "Cube");
  EXPECT_EQ(before["objects"][1]["active"], true);
  EXPECT_EQ(after["objects"][1]["active"], false) << "the button hid the cube";
  EXPECT_GE(after["time"].get<double>(), 0.5);
}

}  // namespace
