/*
 * Checks that preferences kept in a JSON file survive restarts, crashes, damaged files and several
 * running copies of the game. Preferences holds the values and calls FilePreferenceStorage, which
 * reads the store at start and saves through a temp file that replaces it, under a lock file in
 * the same folder. The tests act as further starts of the game by opening new Preferences on one
 * folder, and compare the raw files as well as the values read back. The log matters too: expected
 * conditions must leave it empty, while real failures must be named in it.
 */
#include "platform/native/file_preference_storage.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "support/own_mounts.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode gives the exact bytes for comparison. A file that cannot be opened reads as an empty
// string, so a test that needs to know whether it exists checks that separately.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The stream is a temporary that closes at the end of the statement, so the text has reached the
  // file before the next step opens it.
  std::ofstream(path, std::ios::binary) << text;
}

// Keeps the permission bits and drops the file type: a regular file with mode 0100600 gives 0600.
unsigned Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Lists entries by the start of their names, in no set order. The folder must exist, as the
// directory iterator throws otherwise.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) {
      found.push_back(entry.path());
    }
  }
  return found;
}

std::vector<fs::path> CorruptCopies(const fs::path& folder) {
  return FilesStartingWith(folder, "preferences.json.corrupt-");
}

// Matching by prefix also finds temp files whose names go on after the tmp.
std::vector<fs::path> TempFiles(const fs::path& folder) { return FilesStartingWith(folder, "preferences.json.tmp"); }

// Replaces the whole store, as a copy of the game with this text in memory would.
bool Write(FilePreferenceStorage& storage, const std::string& text) {
  // The function given to Update receives the text now stored and returns the new one. Ignoring
  // its argument is what makes this a replacement and not a merge.
  return storage.Update([&text](const std::optional<std::string>&) { return text; }) ==
         PreferenceStorage::Outcome::Written;
}

// Gives each test a folder, a store path and a log that does not echo. The paths are built from
// one another, so temp, folder and store have to stay declared in this order.
class FilePreferenceStorageTest : public testing::Test {
 protected:
  FilePreferenceStorageTest() { log.SetEcho(false); }

  // Returns new Preferences with a storage of their own, which stands for another start of the
  // game. Calling it while an earlier result is alive gives a second running copy on the same
  // store.
  std::unique_ptr<Preferences> Open() {
    return std::make_unique<Preferences>(std::make_unique<FilePreferenceStorage>(folder), log);
  }

  test_support::TempFolder temp;
  fs::path folder = temp.Path() / "mossgate";  // not there yet: the first save creates it
  fs::path store = folder / "preferences.json";
  Log log;
};

// Even the folder is missing here, and that must read as nothing stored, not as an error.
TEST_F(FilePreferenceStorageTest, MissingFileReadsAsNothingStored) {
  FilePreferenceStorage storage(folder);
  EXPECT_EQ(storage.Read(), std::nullopt);
  EXPECT_EQ(storage.Describe(), store.string());
}

TEST_F(FilePreferenceStorageTest, RoundTripThroughTheFile) {
  auto prefs = Open();
  prefs->SetInt("level", 7);
  prefs->SetString("client", "0f8fad5b-d9cb-469f-a165-70867728950e");
  ASSERT_TRUE(prefs->Save());
  // Dropped before reopening, so the values below can come from nowhere but the file.
  prefs.reset();

  // The text is compact and its keys are sorted: client comes first although level was set first.
  EXPECT_EQ(ReadFile(store), R"({"client":"0f8fad5b-d9cb-469f-a165-70867728950e","level":7})");
  EXPECT_TRUE(TempFiles(folder).empty());
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("level"), 7);
  EXPECT_EQ(reopened->GetString("client"), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferenceStorageTest, TypeReplacementReachesTheFile) {
  auto prefs = Open();
  prefs->SetString("sound", "on");
  prefs->SetInt("sound", 1);
  ASSERT_TRUE(prefs->Save());
  auto reopened = Open();
  // The fallbacks differ from both stored values, so a missing key cannot pass for a stored one:
  // the integer must be found, and the string must be gone.
  EXPECT_EQ(reopened->GetInt("sound", -1), 1);
  EXPECT_EQ(reopened->GetString("sound", "none"), "none");
}

TEST_F(FilePreferenceStorageTest, StoreIsPrivate) {
  // A temp file left with loose permissions must not pass them on to the store.
  fs::create_directories(folder);
  const fs::path stale = folder / "preferences.json.tmp";
  WriteFile(stale, "stale");
  fs::permissions(stale, fs::perms(0666));
  FilePreferenceStorage storage(folder);
  ASSERT_TRUE(Write(storage, "{}"));
  EXPECT_EQ(Mode(store), 0600u);

  test_support::TempFolder other;
  // Neither of the two folders exists yet, so the save has to create the whole path. The last one
  // must be open to its owner alone.
  const fs::path created = other.Path() / "deeper" / "mossgate";
  FilePreferenceStorage fresh(created);
  ASSERT_TRUE(Write(fresh, "{}"));
  EXPECT_EQ(Mode(created), 0700u);
  EXPECT_EQ(Mode(created / "preferences.json"), 0600u);
}

TEST_F(FilePreferenceStorageTest, CrashBeforeTheRenameKeepsTheOldStore) {
  {
    // Saved and closed in a block of its own, so no Preferences object is alive when the process
    // forks.
    auto prefs = Open();
    prefs->SetInt("level", 4);
    ASSERT_TRUE(prefs->Save());
  }
  const std::string before = ReadFile(store);

  // The child dies at the worst moment: new text synced to the temp file, store not replaced.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child ends with _exit, which skips destructors and exit handlers, so it runs none of the
  // test's clean-up on the folder it shares with the parent. Status 42 shows that the hook was
  // reached, and 1 that the save went past it.
  if (child == 0) {
    FilePreferenceStorage storage(folder);
    storage.SetBeforeReplaceHook([] { ::_exit(42); });
    Write(storage, R"({"level":5})");
    ::_exit(1);  // the hook did not run
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 42);

  EXPECT_EQ(ReadFile(store), before);
  const std::vector<fs::path> strays = TempFiles(folder);  // what the crash left behind
  ASSERT_EQ(strays.size(), 1u);
  EXPECT_EQ(ReadFile(strays[0]), R"({"level":5})");

  // The stray temp file holds level 5, but a start reads the store and gets 4, without a word in
  // the log.
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("level"), 4);
  EXPECT_TRUE(log.Lines().empty());
  prefs->SetInt("level", 6);
  ASSERT_TRUE(prefs->Save());
  EXPECT_TRUE(TempFiles(folder).empty()) << "the next saver clears the stray";
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("level"), 6);
  EXPECT_TRUE(CorruptCopies(folder).empty());
}

TEST_F(FilePreferenceStorageTest, CorruptFileIsMovedAsideWithALogLine) {
  fs::create_directories(folder);
  // The text breaks off in the middle of a value, as a file cut short would.
  WriteFile(store, R"({"level": 3, "sound": tru)");

  auto prefs = Open();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "Preferences store " + store.string() +
                                " is corrupt (it is not valid JSON): moved it aside, starting from defaults");
  EXPECT_FALSE(prefs->HasKey("level"));
  // The damaged file is moved, not copied: its bytes survive under the new name and the store's
  // own path is free for the next save.
  EXPECT_FALSE(fs::exists(store));
  const std::vector<fs::path> copies = CorruptCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFile(copies[0]), R"({"level": 3, "sound": tru)");
  const std::string name = copies[0].filename().string();
  // What follows the prefix must be a non-empty run of digits.
  const std::string stamp = name.substr(std::string("preferences.json.corrupt-").size());
  EXPECT_FALSE(stamp.empty());
  EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;

  prefs->SetInt("level", 1);
  ASSERT_TRUE(prefs->Save());
  prefs.reset();
  log.ClearLines();
  EXPECT_EQ(Open()->GetInt("level"), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferenceStorageTest, StoreThatIsNoBoundedRegularFileIsMovedAsideWithoutHanging) {
  // A plain open of a FIFO for reading would block with no writer, so the kind of file has to be
  // found out without waiting. The huge file is valid JSON, with MAX_BYTES letters and 11 bytes
  // around them, so its size is the one thing that can be wrong with it.
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string problem;
  };
  const Case cases[] = {
      {"folder", [&] { fs::create_directories(store); }, "it is not a regular file"},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, "it is not a regular file"},
      {"huge file",
       [&] { WriteFile(store, R"({"pad": ")" + std::string(FilePreferenceStorage::MAX_BYTES, 'x') + R"("})"); },
       "it is larger than " + std::to_string(FilePreferenceStorage::MAX_BYTES) + " bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the copy moved aside in the case before, so that exactly one is expected each time.
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.ClearLines();
    c.plant();

    auto prefs = Open();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Preferences store " + store.string() + " is corrupt (" +
                                                    c.problem + "): moved it aside, starting from defaults"});
    EXPECT_FALSE(fs::exists(store));
    EXPECT_EQ(CorruptCopies(folder).size(), 1u);
    prefs->SetInt("level", 2);
    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("level"), 2);
  }
}

// Three copies of the game started on one store, saving in turns while the others still hold
// what they read at start: wins, switches and deletions of each must all survive.
TEST_F(FilePreferenceStorageTest, CopiesOnOneFolderKeepEveryChangeOfEachOther) {
  {
    auto before = Open();
    before->SetInt("already_rated", 1);
    before->SetInt("max_unlocked_lv", 4);
    ASSERT_TRUE(before->Save());
  }
  auto a = Open();
  auto b = Open();
  auto c = Open();
  // Set on each copy before it saves. For this key a save then keeps the larger of the stored and
  // the new number, so B's 5 leaves A's 6 in place.
  for (Preferences* copy : {a.get(), b.get(), c.get()}) copy->KeepHighest("max_unlocked_lv");

  a->SetInt("max_unlocked_lv", 6);  // A wins level 5
  ASSERT_TRUE(a->Save());
  b->SetInt("max_unlocked_lv", 5);  // B, still at 4, wins level 4: no step back for A's win
  ASSERT_TRUE(b->Save());
  EXPECT_EQ(b->GetInt("max_unlocked_lv"), 6) << "a save shows the copy what the others saved";
  b->SetInt("sound_disabled", 1);  // B switches sound off
  ASSERT_TRUE(b->Save());
  // C still holds what it read at start, level 4 and the rating. Its save must carry the deletion
  // over without putting the old 4 back.
  c->DeleteKey("already_rated");  // C forgets the rating
  c->SetString("key_client_id", "c-id");
  ASSERT_TRUE(c->Save());
  // This key has no highest rule, so the later change wins and 1 goes back to 0.
  a->SetInt("sound_disabled", 0);  // A switches sound on again, after B's switch
  ASSERT_TRUE(a->Save());
  c->SetInt("max_unlocked_lv", 7);  // C, having seen A's win, wins level 6
  ASSERT_TRUE(c->Save());

  auto next = Open();
  // The level went 4, 6, 6, 7, the sound switch 1 and then 0, and the rating is gone, with no copy
  // having been restarted on the way.
  EXPECT_EQ(next->ToJsonText(), R"({"key_client_id":"c-id","max_unlocked_lv":7,"sound_disabled":0})");
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(FilePreferenceStorageTest, BusyLockKeepsTheChangeUntilALaterTryWithoutWaiting) {
  auto prefs = Open();
  prefs->SetInt("level", 1);
  // The first save also leaves the lock file behind, which the open below needs, as it does not
  // create one.
  ASSERT_TRUE(prefs->Save());
  // Another copy in the middle of its save.
  const int other = ::open((folder / "preferences.lock").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // An flock lock belongs to the open file, not to the process, so this second descriptor blocks
  // the storage just as another running copy would.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  prefs->SetInt("level", 2);
  // False here means postponed: the new value stays in memory, the save is marked as waiting, and
  // the store keeps its old text.
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(prefs->SaveIsWaiting());
  prefs->RetryWaitingSave();
  EXPECT_TRUE(prefs->SaveIsWaiting());
  EXPECT_EQ(ReadFile(store), R"({"level":1})");
  EXPECT_TRUE(log.Lines().empty()) << "busy is no failure: " << log.Lines().front();

  ::close(other);
  // Closing the descriptor released the lock, so the same retry that had no effect above now
  // writes level 2.
  prefs->RetryWaitingSave();
  EXPECT_FALSE(prefs->SaveIsWaiting());
  EXPECT_EQ(ReadFile(store), R"({"level":2})");
}

TEST_F(FilePreferenceStorageTest, AStoreNeverGrowsPastWhatTheNextStartReads) {
  auto prefs = Open();
  prefs->SetInt("max_unlocked_lv", 9);
  // With the other key and the punctuation, which take 30 bytes, the file ends up 34 bytes under
  // the limit. The entry added below takes 55 with its comma, so the next save would be 21 bytes
  // over and has to be refused.
  prefs->SetString("pad", std::string(FilePreferenceStorage::MAX_BYTES - 64, 'x'));
  ASSERT_TRUE(prefs->Save());
  const std::string before = ReadFile(store);

  prefs->SetString("key_client_id", "0f8fad5b-d9cb-469f-a165-70867728950e");  // 64 more bytes would not fit
  EXPECT_FALSE(prefs->Save());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("more than the " + std::to_string(FilePreferenceStorage::MAX_BYTES) + " a start reads back"),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_EQ(ReadFile(store), before);
  EXPECT_TRUE(TempFiles(folder).empty());
  log.ClearLines();
  // The refused save left the store as it was, so the level is still there for the next start.
  EXPECT_EQ(Open()->GetInt("max_unlocked_lv"), 9);
  EXPECT_TRUE(log.Lines().empty()) << "the store still reads: " << log.Lines().front();
}

// What keeps a copy from saving is named, and never taken for another running copy. The mounts
// are made in a child of its own (CI runs as root, where permission bits would not stop it).
TEST_F(FilePreferenceStorageTest, AFolderThatCannotTakeTheSaveSaysWhy) {
  struct Case {
    const char* what;
    bool mounts;
    std::function<std::string()> plant;  // in the child: empty, or why the setting-up failed
    std::string says;
  };
  const fs::path elsewhere = temp.Path() / "elsewhere";
  const Case cases[] = {
      {"read-only folder", true, [&] { return test_support::BindMount(folder, folder, true); },
       "read-only file system"},
      {"no free inodes", true, [&] { return test_support::MountTmpfs(folder, "size=64k,nr_inodes=2,mode=0700"); },
       "no free space or no free inodes"},
      {"symlinked lock", false,
       [&] { return ::symlink(elsewhere.c_str(), (folder / "preferences.lock").c_str()) == 0 ? "" : "symlink"; },
       "its lock file preferences.lock is a symbolic link"},
  };
  // Collects the cases that could not run, so that one missing ability does not stop the others.
  std::string skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteFile(store, R"({"level":3})");
    // Reports by returning text, because it may run in a child process, where a failed expectation
    // would not reach the parent. The text starts with the result of the save, followed by the log
    // lines.
    const auto attempt = [&]() -> std::string {
      if (std::string failed = c.plant(); !failed.empty()) return "set-up failed: " + failed;
      Log childLog;
      childLog.SetEcho(false);
      Preferences prefs(std::make_unique<FilePreferenceStorage>(folder), childLog);
      prefs.SetInt("level", 4);
      std::string said = prefs.Save() ? "saved\n" : "not saved\n";
      for (const std::string& line : childLog.Lines()) said += line + "\n";
      return said;
    };
    std::string why;
    // The symlink case needs no mounts and runs in this process. An empty result means the child
    // could not have mounts of its own, with the reason in why.
    const std::optional<std::string> said = c.mounts ? test_support::RunWithOwnMounts(attempt, why) : attempt();
    if (!said) {
      skipped += std::string(" ") + c.what + " (" + why + ")";
      continue;
    }
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // the prefix.
    EXPECT_EQ(said->rfind("not saved\nCould not save preferences to " + store.string() + ": ", 0), 0u) << *said;
    EXPECT_NE(said->find(c.says), std::string::npos) << *said;
    EXPECT_EQ(said->find("another running copy"), std::string::npos) << *said;
    EXPECT_FALSE(fs::exists(elsewhere)) << "nothing is made through the link";
  }
  // Comes after the loop, so the cases that could run have been checked before the test is marked
  // as skipped.
  if (!skipped.empty()) GTEST_SKIP() << "no mounts of its own for a child here, so not run:" << skipped;
}

TEST_F(FilePreferenceStorageTest, FailedWriteReportsFalseAndLogs) {
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the user has.
  WriteFile(temp.Path() / "plain-file", "x");
  auto prefs = std::make_unique<Preferences>(
      std::make_unique<FilePreferenceStorage>(temp.Path() / "plain-file" / "mossgate"), log);
  prefs->SetInt("level", 2);
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(log.Contains("Could not save preferences to " +
                           (temp.Path() / "plain-file" / "mossgate" / "preferences.json").string()));
}

TEST_F(FilePreferenceStorageTest, DefaultFolderFollowsXdgDataHomeAndTheProductsFolder) {
  // The four names all differ, so the expected paths show which of them becomes the folder: the
  // third.
  const ProductIdentity product{"Fernbrook", "fernbrook", "fern-data", "FERN_"};
  test_support::ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(FilePreferenceStorage::DefaultFolder(product), "/srv/data/fern-data");
  // Without XDG_DATA_HOME the folder falls back to .local/share under HOME, with the same product
  // folder at the end.
  environment.Unset("XDG_DATA_HOME");
  environment.Set("HOME", "/home/moss");
  EXPECT_EQ(FilePreferenceStorage::DefaultFolder(product), "/home/moss/.local/share/fern-data");
}

}  // namespace
}  // namespace engine
