#include "platform/native/file_preference_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

unsigned Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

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

std::vector<fs::path> TempFiles(const fs::path& folder) { return FilesStartingWith(folder, "preferences.json.tmp"); }

class FilePreferenceStorageTest : public testing::Test {
 protected:
  FilePreferenceStorageTest() { log.SetEcho(false); }

  std::unique_ptr<Preferences> Open() {
    return std::make_unique<Preferences>(std::make_unique<FilePreferenceStorage>(folder), log);
  }

  test_support::TempFolder temp;
  fs::path folder = temp.Path() / "mossgate";  // not there yet: the first save creates it
  fs::path store = folder / "preferences.json";
  Log log;
};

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
  prefs.reset();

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
  ASSERT_TRUE(storage.Write("{}"));
  EXPECT_EQ(Mode(store), 0600u);

  test_support::TempFolder other;
  const fs::path created = other.Path() / "deeper" / "mossgate";
  FilePreferenceStorage fresh(created);
  ASSERT_TRUE(fresh.Write("{}"));
  EXPECT_EQ(Mode(created), 0700u);
  EXPECT_EQ(Mode(created / "preferences.json"), 0600u);
}

TEST_F(FilePreferenceStorageTest, CrashBeforeTheRenameKeepsTheOldStore) {
  {
    auto prefs = Open();
    prefs->SetInt("level", 4);
    ASSERT_TRUE(prefs->Save());
  }
  const std::string before = ReadFile(store);

  // The child dies at the worst moment: new text synced to the temp file, store not replaced.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FilePreferenceStorage storage(folder);
    storage.SetBeforeReplaceHook([] { ::_exit(42); });
    storage.Write(R"({"level":5})");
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

  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("level"), 4);
  EXPECT_TRUE(log.Lines().empty());
  prefs->SetInt("level", 6);
  ASSERT_TRUE(prefs->Save());
  EXPECT_TRUE(TempFiles(folder).empty()) << "the next owner clears the stray";
  prefs.reset();
  EXPECT_EQ(Open()->GetInt("level"), 6);
  EXPECT_TRUE(CorruptCopies(folder).empty());
}

TEST_F(FilePreferenceStorageTest, CorruptFileIsMovedAsideWithALogLine) {
  fs::create_directories(folder);
  WriteFile(store, R"({"level": 3, "sound": tru)");

  auto prefs = Open();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "Preferences store " + store.string() +
                                " is corrupt (it is not valid JSON): moved it aside, starting from defaults");
  EXPECT_FALSE(prefs->HasKey("level"));
  EXPECT_FALSE(fs::exists(store));
  const std::vector<fs::path> copies = CorruptCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFile(copies[0]), R"({"level": 3, "sound": tru)");
  const std::string name = copies[0].filename().string();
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

TEST_F(FilePreferenceStorageTest, SecondCopySavesNothingWhileTheFirstRunsAndSaysSo) {
  auto first = Open();
  first->SetInt("level", 5);
  ASSERT_TRUE(first->Save());
  EXPECT_TRUE(fs::exists(folder / "preferences.lock"));

  auto second = Open();
  const std::string inUse = "another running copy of the game is using it; this copy saves nothing until that one closes";
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Preferences store " + store.string() + ": " + inUse});
  EXPECT_EQ(second->GetInt("level"), 5) << "the second copy still reads";
  second->SetInt("level", 1);
  log.ClearLines();
  EXPECT_FALSE(second->Save());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Could not save preferences to " + store.string() + ": " + inUse});
  EXPECT_EQ(Open()->GetInt("level"), 5) << "the first copy's progress is intact";

  first.reset();
  EXPECT_TRUE(second->Save()) << "once the first copy closes, the second takes over";
  second.reset();
  EXPECT_EQ(Open()->GetInt("level"), 1);
}

TEST_F(FilePreferenceStorageTest, FailedWriteReportsFalseAndLogs) {
  WriteFile(temp.Path() / "plain-file", "x");
  auto prefs = std::make_unique<Preferences>(
      std::make_unique<FilePreferenceStorage>(temp.Path() / "plain-file" / "mossgate"), log);
  prefs->SetInt("level", 2);
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(log.Contains("Could not save preferences to " +
                           (temp.Path() / "plain-file" / "mossgate" / "preferences.json").string()));
}

TEST_F(FilePreferenceStorageTest, DefaultFolderFollowsXdgDataHomeAndTheProductsFolder) {
  const ProductIdentity product{"Fernbrook", "fernbrook", "fern-data", "FERN_"};
  test_support::ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(FilePreferenceStorage::DefaultFolder(product), "/srv/data/fern-data");
  environment.Unset("XDG_DATA_HOME");
  environment.Set("HOME", "/home/moss");
  EXPECT_EQ(FilePreferenceStorage::DefaultFolder(product), "/home/moss/.local/share/fern-data");
}

}  // namespace
}  // namespace engine
