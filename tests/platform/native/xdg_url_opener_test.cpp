#include "platform/native/xdg_url_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/shared/openable_url.h"
#include "support/url_open_cases.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::UrlSource;

// Whether `pid` is a child of ours that has exited and not been reaped yet (a zombie). Peeks
// without reaping it.
bool IsUnreapedChild(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

bool IsOurChild(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 ||
         errno != ECHILD;
}

template <typename Condition>
bool WaitFor(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Stands in for xdg-open: a script that writes its argument count and arguments, one a line,
// to run.<its pid> in a fresh folder.
class XdgUrlOpenerTest : public ::testing::Test {
 protected:
  struct Run {
    pid_t pid;
    std::vector<std::string> arguments;
  };

  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "xdg_url_opener_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    script = folder / "fake-open";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << (folder / "run.").string() << "'$$\n"
                          << "{ printf '%s\\n' \"$#\"\n"
                          << "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
                          << "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }

  void TearDown() override { fs::remove_all(folder); }

  std::vector<Run> Runs() const {
    std::vector<Run> runs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("run.", 0) != 0 || name.ends_with(".tmp")) continue;
      Run run{static_cast<pid_t>(std::stol(name.substr(4))), {}};
      std::ifstream in(entry.path());
      std::string count;
      std::getline(in, count);
      for (std::string line; std::getline(in, line);) run.arguments.push_back(line);
      EXPECT_EQ(std::to_string(run.arguments.size()), count);
      runs.push_back(run);
    }
    return runs;
  }

  Run WaitForOnlyRun() const {
    EXPECT_TRUE(WaitFor([&] { return !Runs().empty(); }));
    const std::vector<Run> runs = Runs();
    EXPECT_EQ(runs.size(), 1u);
    return runs.empty() ? Run{0, {}} : runs[0];
  }

  fs::path folder;
  fs::path script;
};

TEST_F(XdgUrlOpenerTest, UrlArrivesAsOneArgumentWhateverItHolds) {
  const std::string touch = "touch " + (folder / "injected").string();
  // Shell words, spaces and characters beyond ASCII, as the game's own addresses may hold
  // them (one from outside with a space is refused before this).
  const std::pair<std::string, UrlSource> urls[] = {
      {"https://example.org/privacy_policy", UrlSource::Outside},
      {"https://example.org/?q=\"double\"&r='single'", UrlSource::Outside},
      {"https://example.org/*?[a]~", UrlSource::Outside},
      {"market://details?id=co.tidewren.mossgate", UrlSource::BuiltIn},
      {"https://example.org/a b  c", UrlSource::BuiltIn},
      {"https://example.org/;" + touch, UrlSource::BuiltIn},
      {"https://example.org/$(" + touch + ")", UrlSource::BuiltIn},
      {"https://example.org/`" + touch + "`", UrlSource::BuiltIn},
      {"https://example.org/|" + touch + "&&" + touch, UrlSource::BuiltIn},
      {"https://example.org/Caf\xc3\xa9 \xe2\x9c\x93", UrlSource::BuiltIn},
  };
  XdgUrlOpener opener(script.string());
  for (const auto& [url, source] : urls) {
    SCOPED_TRACE(url);
    EXPECT_EQ(opener.Open(url, source), "");
    const Run run = WaitForOnlyRun();
    EXPECT_EQ(run.arguments, std::vector<std::string>{url});
    fs::remove(folder / ("run." + std::to_string(run.pid)));
  }
  EXPECT_FALSE(fs::exists(folder / "injected"));
}

// Only what every opener opens reaches the program: file:, smb:, javascript: or a store link
// from a setting never do; the game's own store link does.
TEST_F(XdgUrlOpenerTest, StartsTheProgramForWhatEveryOpenerOpensAndNothingElse) {
  XdgUrlOpener opener(script.string());
  std::vector<std::string> expected;
  for (const UrlOpenCase& c : UrlOpenCases()) {
    const std::string answer = opener.Open(c.url, c.source);
    EXPECT_EQ(answer.empty(), c.opens) << c.url << ": " << answer;
    if (c.opens) expected.push_back(c.url);
  }
  ASSERT_TRUE(WaitFor([&] { return Runs().size() == expected.size(); }));
  std::vector<std::string> started;
  for (const Run& run : Runs()) {
    ASSERT_EQ(run.arguments.size(), 1u);
    started.push_back(run.arguments[0]);
  }
  std::sort(started.begin(), started.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(started, expected);
}

// Even the game's own addresses must be well formed: nothing that reads as an option or
// splits into a second argument.
TEST_F(XdgUrlOpenerTest, RefusesWhatIsNotAUrlAndStartsNothing) {
  const std::string refused[] = {
      "",
      "-h",
      "--help",
      "example.org/no-scheme",
      ":empty-scheme",
      "1http://example.org/",
      "ht tp://example.org/",
      "https://example.org/\nsecond line",
      "https://example.org/\r",
      "https://example.org/\x1b[31mred",
      "https://example.org/\x7f",
  };
  XdgUrlOpener opener(script.string());
  for (const std::string& url : refused) {
    EXPECT_EQ(opener.Open(url, UrlSource::BuiltIn), NOT_A_URL) << url;
    EXPECT_EQ(opener.Open(url, UrlSource::Outside), NOT_A_URL) << url;
  }
  EXPECT_EQ(opener.Open("file:///etc/passwd", UrlSource::Outside), NOT_HTTPS);
  // The good address is the only program ever started.
  EXPECT_EQ(opener.Open("https://example.org/", UrlSource::Outside), "");
  EXPECT_EQ(WaitForOnlyRun().arguments, std::vector<std::string>{"https://example.org/"});
}

TEST_F(XdgUrlOpenerTest, MissingProgramIsReportedNotThrown) {
  const std::string programs[] = {(folder / "missing").string(), "no-such-opener"};
  for (const std::string& program : programs) {
    XdgUrlOpener opener(program);
    const std::string refused = opener.Open("https://example.org/", UrlSource::Outside);
    EXPECT_EQ(refused.rfind("could not start " + program + ": ", 0), 0u) << refused;
  }
}

TEST_F(XdgUrlOpenerTest, FinishedChildrenAreReapedByTheNextOpenAndByTheDestructor) {
  pid_t second = 0;
  {
    XdgUrlOpener opener(script.string());
    opener.Open("https://example.org/1", UrlSource::Outside);
    const pid_t first = WaitForOnlyRun().pid;
    ASSERT_TRUE(WaitFor([&] { return IsUnreapedChild(first); }));
    fs::remove(folder / ("run." + std::to_string(first)));

    opener.Open("https://example.org/2", UrlSource::Outside);
    EXPECT_FALSE(IsOurChild(first)) << "the finished child was left a zombie";
    second = WaitForOnlyRun().pid;
    ASSERT_TRUE(WaitFor([&] { return IsUnreapedChild(second); }));
  }
  EXPECT_FALSE(IsOurChild(second)) << "the destructor left a zombie";
}

// Open answers for what it refused at once; a program that fails later is told once, in one
// line naming the address as the log may show it. A program that succeeds tells nothing.
TEST_F(XdgUrlOpenerTest, APerProgramFailureIsToldOnceInOneLineARefusalIsAnswered) {
  const fs::path failing = folder / "no-handler";
  std::ofstream(failing) << "#!/bin/sh\nexit 4\n";
  fs::permissions(failing, fs::perms::owner_all);
  struct Case {
    std::string program;
    std::string url;
    UrlSource source;
    std::string answer;  // how Open's answer starts; empty: it started the program
    std::string told;    // the line told later; empty: nothing
  };
  const std::string status = failing.string() + " ended with status 4";
  const Case cases[] = {
      {failing.string(), "market://details?id=co.tidewren.mossgate", UrlSource::BuiltIn, "",
       "Could not open market://details?id=***: " + status},
      {failing.string(), "https://example.org/p?token=secret", UrlSource::Outside, "",
       "Could not open https://example.org/p?token=***: " + status},
      {(folder / "missing").string(), "https://example.org/", UrlSource::Outside, "could not start", ""},
      {script.string(), "not a url", UrlSource::Outside, NOT_A_URL, ""},
      {script.string(), "https://example.org/fine", UrlSource::Outside, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.url);
    std::vector<std::string> told;
    XdgUrlOpener opener(c.program);
    opener.onFailure = [&](const std::string& line) { told.push_back(line); };
    const std::string answer = opener.Open(c.url, c.source);
    EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer;
    EXPECT_EQ(answer.empty(), c.answer.empty()) << answer;
    if (!c.told.empty()) {
      EXPECT_TRUE(WaitFor([&] {
        opener.Poll();
        return !told.empty();
      }));
    } else if (answer.empty()) {
      const pid_t pid = WaitForOnlyRun().pid;
      EXPECT_TRUE(WaitFor([&] {
        opener.Poll();
        return !IsOurChild(pid);
      }));
    }
    opener.Poll();
    EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
  }
}

}  // namespace
}  // namespace platform
