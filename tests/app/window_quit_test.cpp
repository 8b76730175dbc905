// The desktop window closes when asked, whatever the network is doing: a name look-up that
// never ends must not hold the quit. The window runs on SDL's offscreen driver in a child whose
// /etc/resolv.conf names a resolver that never answers (a UDP socket of this test).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/sdl/offscreen_context.h"
#include "support/own_mounts.h"
#include "support/temp_folder.h"

namespace {

class WindowQuit : public ::testing::Test {
 protected:
  static constexpr auto WATCHDOG = std::chrono::seconds(20);

  void SetUp() override {
    std::string error;
    if (!platform::OffscreenContext::Create(error)) GTEST_SKIP() << "no offscreen GL for the window: " << error;
    // Any 127/8 address is this machine; one of its own keeps parallel runs apart.
    resolverAddress = "127.77." + std::to_string(::getpid() % 250 + 1) + ".53";
    resolver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    ::inet_pton(AF_INET, resolverAddress.c_str(), &address.sin_addr);
    if (::bind(resolver, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      GTEST_SKIP() << "cannot listen as a silent resolver on " << resolverAddress << ":53 (needs root)";
    }
    // Long time-outs: the look-up outlasts the watchdog, so only a quit that leaves it be passes.
    std::ofstream(temp.Path() / "resolv.conf") << "nameserver " << resolverAddress << "\noptions timeout:30 attempts:5\n";
  }
  void TearDown() override {
    if (resolver >= 0) ::close(resolver);
  }

  // The game's window, reporting to activityUrl, with the silent resolver; its stderr goes to a file.
  pid_t StartWindow(const std::string& activityUrl) {
    const std::string binary = std::string(MOSSGATE_BINARY_DIR) + "/mossgate";
    const std::string resolv = (temp.Path() / "resolv.conf").string();
    const std::string err = (temp.Path() / "err").string();
    const std::string prefs = (temp.Path() / "prefs").string();
    const std::string runtime = temp.Path().string();
    const std::string setting = "activity.url=" + activityUrl;
    std::string why;
    const pid_t child = test_support::ForkWithOwnMounts(
        [&] {
          if (!test_support::BindMount(resolv, "/etc/resolv.conf", false).empty()) return 126;
          std::freopen(err.c_str(), "w", stderr);
          ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
          ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
          ::execl(binary.c_str(), binary.c_str(), "--set", setting.c_str(), "--preferences", prefs.c_str(),
                  static_cast<char*>(nullptr));
          return 127;
        },
        why);
    if (child < 0) ADD_FAILURE() << why;
    return child;
  }

  std::string Stderr() const {
    std::ifstream in(temp.Path() / "err", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool QueryArrived() const {
    char datagram[512];
    return ::recv(resolver, datagram, sizeof datagram, MSG_DONTWAIT | MSG_PEEK) > 0;
  }

  // Polls `done` until it holds or the watchdog runs out.
  template <typename Done>
  static bool Within(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + WATCHDOG;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  // Asks the window to close as a desktop session does (SDL turns SIGTERM into a quit event).
  // Returns the exit status, or -1 when the watchdog had to kill it.
  static int Quit(pid_t child) {
    ::kill(child, SIGTERM);
    int status = 0;
    if (!Within([&] { return ::waitpid(child, &status, WNOHANG) == child; })) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  }

  test_support::TempFolder temp;
  std::string resolverAddress;
  int resolver = -1;
};

TEST_F(WindowQuit, EndsWhileTheActivityAddressIsStillBeingLookedUp) {
  const pid_t window = StartWindow("https://activity.mossgate-test.example");
  ASSERT_GT(window, 0);
  const bool asked = Within([&] { return QueryArrived(); });
  const int status = Quit(window);
  ASSERT_TRUE(asked) << "the look-up never reached the silent resolver:\n" << Stderr();
  EXPECT_EQ(status, 0) << "-1: still running 20 s after the quit\n" << Stderr();
  EXPECT_EQ(Stderr().find("Request "), std::string::npos) << "the look-up cannot have ended:\n" << Stderr();
}

TEST_F(WindowQuit, TheUnconfiguredAddressFailsAtOnceWithoutALookUp) {
  const pid_t window = StartWindow("https://activity.mossgate.invalid");
  ASSERT_GT(window, 0);
  const bool failed = Within([&] { return Stderr().find("Request Fail : network") != std::string::npos; });
  const int status = Quit(window);
  ASSERT_TRUE(failed) << Stderr();
  EXPECT_EQ(status, 0) << Stderr();
  const std::string err = Stderr();
  EXPECT_EQ(err.find("Request "), err.rfind("Request ")) << "exactly one callback:\n" << err;
  EXPECT_FALSE(QueryArrived()) << "a .invalid name was looked up";
}

}  // namespace
