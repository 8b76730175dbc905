// The mossgate executable as a user starts it: exit statuses, what reaches stdout and stderr,
// and the files it writes.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/colour.h"
#include "platform/sdl/offscreen_context.h"
#include "support/pixel_match.h"
#include "support/temp_folder.h"

namespace {

using test_support::Near;
using test_support::Pixel;

// Runs the built binary through the shell and keeps its two output streams as files in the test's
// own temporary folder. Each Run truncates both files, so a test must read what it needs before
// the next Run.
class Executable : public ::testing::Test {
 protected:
  // The arguments reach the shell unquoted, so one string can carry several options.
  int Run(const std::string& arguments) {
    const std::string command = std::string(MOSSGATE_BINARY_DIR) + "/mossgate " + arguments + " >" +
                                (temp.Path() / "out").string() + " 2>" + (temp.Path() / "err").string();
    const int status = std::system(command.c_str());
    // A command ended by a signal has no exit status; -1 equals none of the statuses expected
    // here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* name) const { return ReadFile(temp.Path() / name); }
  // A file that cannot be opened reads as an empty string rather than failing the test.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  test_support::TempFolder temp;
};

TEST_F(Executable, HelpAndVersionPrintAndExitWithoutOpeningAWindow) {
  // No display either way: a window attempt would fail with status 1 and a line on stderr.
  ASSERT_EQ(Run("--help"), 0);
  EXPECT_NE(Read("out").find("--screenshot FILE"), std::string::npos);
  EXPECT_EQ(Read("err"), "");
  ASSERT_EQ(Run("--version"), 0);
  // rfind limited to position 0 matches only at the very start of the output.
  EXPECT_EQ(Read("out").rfind("mossgate ", 0), 0u);
}

TEST_F(Executable, UnknownOptionsAndBadValuesExitWithStatusTwo) {
  for (const char* line : {"--bogus", "--level 31", "--headless --seconds -2", "--set novalue"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Run(line), 2);
    EXPECT_EQ(Read("out"), "");
    EXPECT_NE(Read("err").find("mossgate --help"), std::string::npos) << Read("err");
  }
}

TEST_F(Executable, HeadlessRunWithoutAScriptPrintsOneStateLine) {
  ASSERT_EQ(Run("--headless --scene Sandbox --seconds 0.5"), 0) << Read("err");
  const std::string out = Read("out");
  EXPECT_EQ(out.find("{\"time\":0.5"), 0u) << out.substr(0, 80);
  // Empty output would pass this check, since both sides would then be npos; the check above on
  // the opening characters rules it out.
  EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";
  EXPECT_NE(out.find("\"scene\":\"Sandbox\""), std::string::npos);
}

class ScreenshotBinary : public Executable {
 protected:
  // The context is only a probe, dropped at once. Where none can be created, the skip here also
  // keeps the test body from running.
  void SetUp() override {
    std::string error;
    if (!platform::OffscreenContext::Create(error)) GTEST_SKIP() << error;
  }
};

TEST_F(ScreenshotBinary, WritesAPngOfTheAskedSize) {
  std::string file = (temp.Path() / "showcase.png").string();
  ASSERT_EQ(Run("--screenshot " + file + " --scene Showcase --size 270x480 --seconds 0.25"), 0);
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file stores, which the 4-byte step in pixel
  // relies on; channels receives the file's own count.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  auto pixel = [&](int x, int row) {
    const stbi_uc* p = data + (row * w + x) * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  };
  engine::Color background = *engine::ParseHtmlColor("#f5e9a9");
  EXPECT_TRUE(Near(pixel(0, 0), background));
  // PNG rows run from the top: the caption's letters lie in its first rows, the buttons in its last.
  auto inkInRow = [&](int row) {
    int count = 0;
    // Only the middle third of the row counts, x from 90 to 179 at this width.
    for (int x = w / 3; x < w * 2 / 3; ++x) count += !Near(pixel(x, row), background, 20);
    return count;
  };
  // Rows are given as fractions of the height: at 480 rows the three checks look at rows 31, 86
  // and 443.
  EXPECT_GT(inkInRow(h * 65 / 1000), 0) << "the caption";
  EXPECT_EQ(inkInRow(h * 18 / 100), 0) << "empty ground under the caption";
  EXPECT_GT(inkInRow(h - 1 - h * 75 / 1000), 0) << "the buttons";
  stbi_image_free(data);
}

TEST_F(ScreenshotBinary, AnUnknownSceneFailsWithoutWritingAFile) {
  std::string file = (temp.Path() / "none.png").string();
  EXPECT_EQ(Run("--screenshot " + file + " --scene NoSuchScene --size 64x64"), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ScreenshotBinary, WithoutASceneTheShotIsOfTheGamesFirstScene) {
  const std::string bare = (temp.Path() / "bare.png").string();
  const std::string splash = (temp.Path() / "splash.png").string();
  ASSERT_EQ(Run("--screenshot " + bare + " --size 90x160"), 0) << Read("err");
  ASSERT_EQ(Run("--screenshot " + splash + " --scene Splash --size 90x160"), 0) << Read("err");
  const std::string picture = ReadFile(bare);
  // Two missing files would both read as empty and compare equal, so the size is checked as well.
  EXPECT_GT(picture.size(), 100u);
  EXPECT_EQ(picture, ReadFile(splash));
}

// --seconds is the game clock, so a script that runs past it leaves nothing earlier to shoot:
// the shot is of the script's end, and the run says so.
TEST_F(ScreenshotBinary, ASecondsBeforeTheScriptsEndIsShotAtTheEndWithANote) {
  const std::filesystem::path script = temp.Path() / "wait.jsonl";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the run starts.
  std::ofstream(script) << "{\"do\":\"wait\",\"seconds\":1}\n";
  const std::string file = (temp.Path() / "late.png").string();
  const std::string common = " --scene Sandbox --size 64x64 --script " + script.string();
  ASSERT_EQ(Run("--screenshot " + file + common + " --seconds 0.5"), 0) << Read("err");
  EXPECT_NE(Read("err").find("--seconds 0.5 lies before the script's end"), std::string::npos) << Read("err");
  EXPECT_TRUE(std::filesystem::exists(file));
  // 1.2 lies past the script's one second, and the empty entry leaves the option out; neither run
  // may print the note.
  for (const char* seconds : {"1.2", ""}) {
    SCOPED_TRACE(seconds);
    ASSERT_EQ(Run("--screenshot " + file + common + (*seconds ? std::string(" --seconds ") + seconds : "")), 0);
    EXPECT_EQ(Read("err").find("script's end"), std::string::npos) << Read("err");
  }
}

}  // namespace
