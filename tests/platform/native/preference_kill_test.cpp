// The desktop store under hostile timing: a saving process killed at random moments, and two
// copies of the game saving at once. Whatever is read afterwards must be a whole store, and
// nothing a save reported as done may be lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "platform/native/file_preference_storage.h"
#include "platform/native/regular_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Large enough that a write takes several system calls, and tied to the counter so a store
// mixed from two saves shows.
std::string Padding(int counter) { return std::string(16 * 1024, static_cast<char>('a' + counter % 26)); }

// Runs in a forked child: saves the stored counter plus 1, 2, ... (`saves` times, or for ever
// when 0) and reports each save that returned true on `confirmations`. Never returns.
[[noreturn]] void SaveInALoop(const fs::path& folder, int writer, int saves, int confirmations) {
  Log log;
  log.SetEcho(false);
  Preferences prefs(std::make_unique<FilePreferenceStorage>(folder), log);
  const int first = prefs.GetInt("counter") + 1;
  for (int counter = first; saves == 0 || counter < first + saves; ++counter) {
    prefs.SetInt("writer", writer);
    prefs.SetInt("counter", counter);
    prefs.SetString("pad", Padding(counter));
    if (prefs.Save()) {
      const std::int32_t done[2] = {writer, counter};
      if (::write(confirmations, done, sizeof done) != sizeof done) ::_exit(3);
    }
  }
  ::_exit(0);
}

struct Confirmed {
  int writer = 0;
  int counter = 0;
};

// Every confirmation a child sent, in order; the pipe's write end must be closed already.
std::vector<Confirmed> ReadConfirmations(int pipeEnd) {
  std::vector<Confirmed> all;
  std::int32_t done[2];
  while (::read(pipeEnd, done, sizeof done) == sizeof done) all.push_back({done[0], done[1]});
  ::close(pipeEnd);
  return all;
}

// The store as a reader sees it, without taking the folder's lock; fails the test if it is not
// a whole store.
nlohmann::json ReadWholeStore(const fs::path& folder) {
  const FileRead read = ReadRegularFile(folder / FilePreferenceStorage::FILE_NAME, FilePreferenceStorage::MAX_BYTES);
  if (read.missing) return nullptr;
  EXPECT_EQ(read.problem, "");
  nlohmann::json store = nlohmann::json::parse(read.text, nullptr, false);
  EXPECT_TRUE(store.is_object()) << read.text.substr(0, 80);
  if (!store.is_object()) return nullptr;
  EXPECT_EQ(store.value("pad", ""), Padding(store.value("counter", 0))) << "a store mixed from two saves";
  return store;
}

pid_t StartSaver(const fs::path& folder, int writer, int saves, int pipeEnds[2]) {
  EXPECT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    SaveInALoop(folder, writer, saves, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  return child;
}

TEST(PreferenceKill, SaverKilledAtRandomMomentsLosesNothingItConfirmed) {
  static constexpr int ROUNDS = 120;
  const std::uint32_t seed = std::random_device{}();
  std::printf("kill test seed %u\n", seed);
  std::mt19937 random(seed);
  test_support::TempFolder temp;
  const fs::path folder = temp.Path() / "mossgate";
  int lastConfirmed = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    int pipeEnds[2];
    const pid_t child = StartSaver(folder, 1, 0, pipeEnds);
    ASSERT_GT(child, 0);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
    const std::vector<Confirmed> confirmed = ReadConfirmations(pipeEnds[0]);
    if (!confirmed.empty()) lastConfirmed = confirmed.back().counter;

    // What the next start of the game sees: a whole store, at least as new as the last
    // confirmed save (a save may also have landed just before its confirmation was sent).
    const nlohmann::json store = ReadWholeStore(folder);
    if (lastConfirmed > 0) {
      ASSERT_TRUE(store.is_object());
      EXPECT_GE(store.value("counter", 0), lastConfirmed);
    }
    Log log;
    log.SetEcho(false);
    { Preferences reopened(std::make_unique<FilePreferenceStorage>(folder), log); }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  }
  EXPECT_GT(lastConfirmed, 0) << "no round ever got a save through";
}

TEST(PreferenceKill, TwoCopiesSavingAtOnceNeverLeaveAPartialStore) {
  static constexpr int SAVES = 150;
  test_support::TempFolder temp;
  const fs::path folder = temp.Path() / "mossgate";
  int firstPipe[2];
  int secondPipe[2];
  const pid_t first = StartSaver(folder, 1, SAVES, firstPipe);
  const pid_t second = StartSaver(folder, 2, SAVES, secondPipe);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);

  // A third copy starting meanwhile must always find a whole store.
  int reads = 0;
  for (int running = 2; running > 0;) {
    ReadWholeStore(folder);
    ++reads;
    int status = 0;
    while (running > 0 && ::waitpid(-1, &status, WNOHANG) > 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      --running;
    }
  }
  std::vector<Confirmed> saves = ReadConfirmations(firstPipe[0]);
  const std::vector<Confirmed> secondSaves = ReadConfirmations(secondPipe[0]);
  saves.insert(saves.end(), secondSaves.begin(), secondSaves.end());
  ASSERT_FALSE(saves.empty());
  EXPECT_GT(reads, 0);

  // The store holds the last save of whichever copy saved last, whole.
  const nlohmann::json store = ReadWholeStore(folder);
  ASSERT_TRUE(store.is_object());
  const int writer = store.value("writer", 0);
  int lastOfWriter = 0;
  for (const Confirmed& save : saves) {
    if (save.writer == writer) lastOfWriter = save.counter;
  }
  EXPECT_EQ(store.value("counter", 0), lastOfWriter);
  EXPECT_TRUE(std::none_of(fs::directory_iterator(folder), fs::directory_iterator(), [](const fs::directory_entry& e) {
    return e.path().filename().string().starts_with(FilePreferenceStorage::TEMP_PREFIX);
  })) << "a finished copy leaves no temp file";
}

}  // namespace
}  // namespace engine
