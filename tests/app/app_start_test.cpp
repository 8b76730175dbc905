// The real executable, started headless the ways a player or a tester starts it: each way
// begins with the sound manager and the activity reporter in place.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The last line mossgate --headless prints: the final state.
nlohmann::json FinalState(const std::string& arguments) {
  // Error output is dropped, so the pipe carries standard output alone.
  const std::string command = std::string(MOSSGATE_BINARY_DIR) + "/mossgate --headless " + arguments + " 2>/dev/null";
  // The deleter closes the pipe on every way out. If popen fails, the function returns a null
  // value, which the tests' is_object check catches.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get())) out += chunk.data();
  // Starts the search before the closing newline: in "a\nb\n" it looks from index 2, finds the
  // newline at 1 and leaves "b\n".
  const std::size_t lastLine = out.rfind('\n', out.size() > 1 ? out.size() - 2 : 0);
  // Exceptions are off, so malformed output yields a discarded value, which is not an object
  // either.
  return nlohmann::json::parse(lastLine == std::string::npos ? out : out.substr(lastLine + 1), nullptr, false);
}

bool HasRoot(const nlohmann::json& state, const std::string& name) {
  for (const auto& o : state["objects"]) {
    if (o["name"] == name) return true;
  }
  return false;
}

struct StartCase {
  const char* arguments;
  const char* scene;
};

TEST(AppStart, EveryWayInHasTheSoundManagerAndTheReporter) {
  const StartCase cases[] = {
      {"--seconds 1", "Splash"},
      {"--level 2 --seconds 1", "Level"},
      {"--scene LevelSelector --seconds 1", "LevelSelector"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const nlohmann::json state = FinalState(c.arguments);
    // ASSERT rather than EXPECT, because looking up a key in something that is not an object would
    // throw.
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], c.scene);
    EXPECT_TRUE(HasRoot(state, "SoundManager"));
    EXPECT_TRUE(HasRoot(state, "SdkManager"));
  }
}

// After one second the plain start is still in Splash, as the test above shows; seven seconds are
// enough to reach Lobby.
TEST(AppStart, TheSplashReportsTheOpenAndLeadsToTheLobby) {
  const nlohmann::json state = FinalState("--seconds 7");
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["scene"], "Lobby");
  int reports = 0;
  // Each comparison adds 0 or 1, so a report logged twice fails the test as surely as a missing
  // one.
  for (const auto& line : state["log"]) reports += line.get<std::string>().find("Current client id : ") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(HasRoot(state, "SoundManager"));
}

}  // namespace
