// Replays of a level through `mossgate --headless --script`: the same inputs must end in the same
// state, run after run and whichever renderer draws, and the golden replay pins that state so
// an unintended change of the game's behaviour shows.
//
// The golden replay is replays/level1_tutorial.jsonl with the hash of its state lines (those it
// asks for on the way and the final one) in replays/level1_tutorial.hash. A change that alters what the game does (or what a state line
// holds: new objects in the level scene, a new field) changes the hash. When that change is
// meant, refresh the golden and commit the new hash with it:
//
//   MOSSGATE_REFRESH_GOLDEN=1 build/mossgate_tests --gtest_filter='Replay.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_mode.h"
#include "game/play/game_manager.h"
#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/null_renderer.h"
#include "render/offscreen_target.h"
#include "support/fresh_game_statics.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

const std::filesystem::path REPLAYS = std::filesystem::path(MOSSGATE_SOURCE_DIR) / "tests/app/replays";
const std::filesystem::path GOLDEN_SCRIPT = REPLAYS / "level1_tutorial.jsonl";
const std::filesystem::path GOLDEN_HASH = REPLAYS / "level1_tutorial.hash";

// FNV-1a, 64 bits, as 16 hex digits: short enough to keep in a file, and any changed byte of
// the state line changes it.
std::string Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string ReadFirstWord(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string word;
  in >> word;
  return word;
}

class Replay : public ::testing::Test {
 protected:
  Replay() {
    // The user's own settings must not reach a replay's log.
    environment.Set("XDG_CONFIG_HOME", config.Path().string());
    environment.Unset("MOSSGATE_ACTIVITY_URL");
    environment.Unset("MOSSGATE_PRIVACY_URL");
  }

  static CommandLine Line(std::vector<const char*> args) {
    args.insert(args.begin(), "mossgate");
    std::ostringstream out, errors;
    CommandLineResult parsed = ParseCommandLine(static_cast<int>(args.size()), args.data(), out, errors);
    EXPECT_TRUE(parsed.run) << errors.str();
    return parsed.run.value_or(CommandLine{});
  }

  // Runs the headless mode on a harness drawing with `renderer` (none: nothing drawn) and
  // returns its state lines.
  static std::vector<std::string> States(const CommandLine& line, engine::Renderer* renderer = nullptr) {
    test_support::FreshGameStatics statics;
    platform::HeadlessOptions options = HeadlessOptionsFor(line);
    options.renderer = renderer;
    platform::HeadlessDriver driver(std::move(options));
    std::ostringstream out, errors;
    EXPECT_EQ(RunHeadlessOn(driver, line, out, errors), 0) << errors.str();
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  static std::string Hash(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + '\n';
    return Fnv1a(all);
  }

  test_support::TempFolder config;
  test_support::ScopedEnvironment environment;
};

TEST_F(Replay, TheGoldenReplayOfLevelOneEndsInItsKnownState) {
  const std::vector<std::string> states = States(Line({"--headless", "--script", GOLDEN_SCRIPT.c_str()}));
  ASSERT_EQ(states.size(), 3u) << "two asked for, one at the end";
  const nlohmann::json midTurn = nlohmann::json::parse(states[0], nullptr, false);
  const nlohmann::json last = nlohmann::json::parse(states[2], nullptr, false);
  ASSERT_FALSE(midTurn.is_discarded() || last.is_discarded()) << states[2].substr(0, 200);
  // Readable facts first, so a replay that no longer plays as meant says so plainly.
  EXPECT_EQ(last["scene"], "Level");
  EXPECT_EQ(midTurn["prefs"].value(GameManager::KEY_TUTORIAL_DONE, 0), 0);
  EXPECT_EQ(last["prefs"].value(GameManager::KEY_TUTORIAL_DONE, 0), 1) << "the drag finished the tutorial";

  const std::string hash = Hash(states);
  if (std::getenv("MOSSGATE_REFRESH_GOLDEN") != nullptr) {
    std::ofstream(GOLDEN_HASH) << hash << '\n';
    GTEST_SKIP() << "golden refreshed: " << GOLDEN_HASH.string() << " now holds " << hash;
  }
  EXPECT_EQ(hash, ReadFirstWord(GOLDEN_HASH))
      << "The replay " << GOLDEN_SCRIPT.filename().string() << " ended in another state than its golden one.\n"
      << "If the game's behaviour (or the state line) changed on purpose, refresh the golden and commit it:\n"
      << "  MOSSGATE_REFRESH_GOLDEN=1 build/mossgate_tests --gtest_filter='Replay.*'\n"
      << "Otherwise the change altered play by accident. Final state: " << states[2].substr(0, 300) << "...";
}

TEST_F(Replay, TheSameScriptTwiceEndsInTheSameState) {
  const CommandLine line = Line({"--headless", "--script", GOLDEN_SCRIPT.c_str()});
  const std::vector<std::string> first = States(line);
  const std::vector<std::string> second = States(line);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(Hash(first), Hash(second));
  EXPECT_EQ(first, second);
}

// The golden script with every screen point scaled, for a smaller screen of the same shape.
std::filesystem::path ScaledScript(const std::filesystem::path& folder, float scale) {
  const std::filesystem::path scaled = folder / "scaled.jsonl";
  std::ifstream in(GOLDEN_SCRIPT);
  std::ofstream out(scaled);
  for (std::string line; std::getline(in, line);) {
    nlohmann::ordered_json command = nlohmann::ordered_json::parse(line, nullptr, false);
    if (command.is_discarded()) continue;  // comments
    for (const char* key : {"x", "y"}) {
      if (command.contains(key)) command[key] = command[key].get<float>() * scale;
    }
    for (const char* key : {"from", "to", "center"}) {
      if (!command.contains(key) || !command[key].is_array()) continue;
      for (auto& v : command[key]) v = v.get<float>() * scale;
    }
    out << command.dump() << '\n';
  }
  return scaled;
}

TEST_F(Replay, TheGlRendererLeavesTheStateAsTheNullRendererDoes) {
  std::string error;
  auto gl = platform::OffscreenContext::Create(error);
  if (!gl) GTEST_SKIP() << error;
  // A quarter-size screen keeps software drawing quick; both runs use it.
  const std::string script = ScaledScript(config.Path(), 0.25f).string();
  const CommandLine line = Line({"--headless", "--size", "270x480", "--script", script.c_str()});
  render::OffscreenTarget target(270, 480);
  ASSERT_TRUE(target.IsComplete());
  target.Bind();
  render::GlRenderer glRenderer;
  render::NullRenderer nullRenderer;
  const std::vector<std::string> drawn = States(line, &glRenderer);
  const std::vector<std::string> undrawn = States(line, &nullRenderer);
  ASSERT_EQ(undrawn.size(), 3u);
  EXPECT_GT(glRenderer.Stats().drawCalls, 0) << "the GL renderer drew";
  EXPECT_GT(nullRenderer.FrameCount(), 100u);
  EXPECT_NE(undrawn[2].find("\"" + std::string(GameManager::KEY_TUTORIAL_DONE) + "\":1"), std::string::npos)
      << "the scaled replay still plays the level";
  EXPECT_EQ(Hash(drawn), Hash(undrawn));
  EXPECT_EQ(drawn, undrawn);
}

}  // namespace
