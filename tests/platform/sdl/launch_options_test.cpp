/*
 * Runs command lines through the option parser and checks which fields they fill or which error
 * they give. The tests go through one helper that builds the argument array, then read the options
 * object or the error text. The flag --screenshot decides whether the scene and size are expected
 * in the screenshot or the desktop options.
 */
#include "platform/sdl/launch_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Parse(std::vector<const char*> args, platform::LaunchOptions& options, std::string& error) {
  // The parser takes argc and argv as main does, so the program name has to sit in front of the
  // flags. The vector is taken by value, which leaves the caller's list unchanged.
  args.insert(args.begin(), "mossgate");
  return platform::ParseLaunchOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptions, ScreenshotFlagsFillTheScreenshotOptions) {
  platform::LaunchOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--screenshot", "a.png", "--scene", "Lobby", "--seconds", "1.5", "--size", "720x1280", "--script",
                     "s.jsonl", "--set", "activity.url=https://x"},
                    o, error))
      << error;
  EXPECT_TRUE(o.screenshotMode);
  EXPECT_EQ(o.screenshot.file, "a.png");
  EXPECT_EQ(o.screenshot.scene, "Lobby");
  EXPECT_DOUBLE_EQ(o.screenshot.seconds, 1.5);
  EXPECT_EQ(o.screenshot.width, 720);
  EXPECT_EQ(o.screenshot.height, 1280);
  EXPECT_EQ(o.screenshot.script, "s.jsonl");
}

TEST(LaunchOptions, WithoutScreenshotItIsADesktopRunWithDefaults) {
  platform::LaunchOptions o;
  std::string error;
  ASSERT_TRUE(Parse({}, o, error));
  EXPECT_FALSE(o.screenshotMode);
  EXPECT_EQ(o.desktop.width, platform::DesktopOptions::DEFAULT_WIDTH);
  EXPECT_EQ(o.desktop.height, platform::DesktopOptions::DEFAULT_HEIGHT);
  EXPECT_TRUE(o.desktop.scene.empty());
  EXPECT_EQ(o.screenshot.width, platform::ScreenshotOptions::DEFAULT_WIDTH);

  // Parses into the same object again. With no --screenshot, the scene and the size land in the
  // desktop options.
  ASSERT_TRUE(Parse({"--scene", "Lobby", "--size", "600x1000", "--config", "c.json"}, o, error));
  EXPECT_EQ(o.desktop.scene, "Lobby");
  EXPECT_EQ(o.desktop.width, 600);
  EXPECT_EQ(o.desktop.height, 1000);
}

TEST(LaunchOptions, BadValuesAreRefusedWithAReason) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  } cases[] = {
      {{"--screenshot", "a.png"}, "needs --scene"},
      {{"--screenshot"}, "needs a value"},
      {{"--size", "1080"}, "bad --size"},
      {{"--size", "0x100"}, "bad --size"},
      {{"--size", "100x-5"}, "bad --size"},
      {{"--size", "100x100x3"}, "bad --size"},
      {{"--size", "99999x100"}, "bad --size"},
      {{"--seconds", "-1"}, "bad --seconds"},
      {{"--seconds", "soon"}, "bad --seconds"},
      {{"--seconds", "nan"}, "bad --seconds"},
  };
  for (const Case& c : cases) {
    platform::LaunchOptions o;
    std::string error;
    EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
    // Only a fragment of the reason is matched, so the rest of the wording may change, but the
    // usage text has to come with it.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find("usage:"), std::string::npos);
  }
}

}  // namespace
