/*
 * Checks how LoadSettings merges a JSON file, environment variables and command line assignments
 * into one Settings object, and what it logs about input it ignores. The fixture points
 * XDG_CONFIG_HOME at a temporary folder and clears the variables of the known keys, so a test
 * starts without settings from the machine it runs on. A test prepares its sources, loads them,
 * then reads values back through Get and compares the log lines. Tests that loop over several
 * cases reset both settings and log before loading again, since one fixture object serves the
 * whole loop.
 */
#include "platform/native/settings_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/settings.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order matters: the log line for an unknown setting is expected to list the keys exactly as
// they stand here.
static constexpr std::string_view KNOWN_KEYS[] = {"activity.url", "privacy-page.url", "file.only",
                                                  "env.only"};
// The third field names the folder below XDG_CONFIG_HOME and the fourth is the variable prefix.
// Here the second and third are equal, so a mix-up between them would show only in the test that
// uses another product.
static constexpr ProductIdentity PRODUCT{"Mossgate", "mossgate", "mossgate", "MOSSGATE_"};

class SettingsLoaderTest : public testing::Test {
 protected:
  SettingsLoaderTest() {
    log.SetEcho(false);
    environment.Set("XDG_CONFIG_HOME", temp.Path().string());
    // A variable already set in the shell running the tests would beat the file and break the
    // checks that expect "default".
    for (std::string_view key : KNOWN_KEYS) {
      environment.Unset(SettingEnvironmentName(PRODUCT.environmentPrefix, key));
    }
  }

  fs::path DefaultFile() const { return temp.Path() / "mossgate" / "settings.json"; }

  // Creates the parent folders first, because the product's folder does not exist in a fresh
  // temporary folder. Opening the stream truncates, so a second call replaces the earlier text.
  static void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  void Load(const SettingsSources& sources = {}) { LoadSettings(settings, sources, PRODUCT, KNOWN_KEYS, log); }
  void Load(std::vector<std::pair<std::string, std::string>> assignments) {
    SettingsSources sources;
    sources.assignments = std::move(assignments);
    Load(sources);
  }
  void LoadChosenFile(const fs::path& file) {
    SettingsSources sources;
    sources.configFile = file;
    Load(sources);
  }

  // Yields the word "default" when no source supplied the key, so test values must differ from it
  // to prove that they were loaded.
  std::string Get(std::string_view key) const { return settings.Get(key, "default"); }

  test_support::TempFolder temp;
  test_support::ScopedEnvironment environment;
  Settings settings;
  Log log;
};

// Letters become upper case, dots and hyphens become underscores, and digits and underscores stay:
// "privacy-page.url" gives PRIVACY_PAGE_URL after the prefix.
TEST_F(SettingsLoaderTest, EnvironmentNameMapping) {
  EXPECT_EQ(SettingEnvironmentName("MOSSGATE_", "activity.url"), "MOSSGATE_ACTIVITY_URL");
  EXPECT_EQ(SettingEnvironmentName("MOSSGATE_", "privacy-page.url"), "MOSSGATE_PRIVACY_PAGE_URL");
  EXPECT_EQ(SettingEnvironmentName("MOSSGATE_", "Mixed_Case9"), "MOSSGATE_MIXED_CASE9");
  EXPECT_EQ(SettingEnvironmentName("FERN_", "activity.url"), "FERN_ACTIVITY_URL");
}

TEST_F(SettingsLoaderTest, TheProductNamesTheDefaultFileAndTheEnvironmentPrefix) {
  // The folder "fern-config" differs from "fernbrook" on purpose, to show which field the path is
  // built from. Both products' files and variables exist, so reading the wrong one gives a wrong
  // value instead of a default.
  const ProductIdentity other{"Fernbrook", "fernbrook", "fern-config", "FERN_"};
  WriteFile(temp.Path() / "fern-config" / "settings.json", R"({"file.only": "fern file"})");
  WriteFile(DefaultFile(), R"({"file.only": "mossgate file"})");
  environment.Set("FERN_ENV_ONLY", "fern env");
  environment.Set("MOSSGATE_ENV_ONLY", "mossgate env");
  LoadSettings(settings, {}, other, KNOWN_KEYS, log);
  EXPECT_EQ(Get("file.only"), "fern file");
  EXPECT_EQ(Get("env.only"), "fern env");
}

TEST_F(SettingsLoaderTest, CommandLineBeatsEnvironmentBeatsFileBeatsDefault) {
  // Each key stops one level lower: activity.url is set in all three sources, privacy-page.url in
  // file and environment, and the last two in a single source.
  WriteFile(DefaultFile(), R"({"activity.url": "file", "privacy-page.url": "file", "file.only": "file"})");
  environment.Set("MOSSGATE_ACTIVITY_URL", "env");
  environment.Set("MOSSGATE_PRIVACY_PAGE_URL", "env");
  environment.Set("MOSSGATE_ENV_ONLY", "env");
  Load({{"activity.url", "cli"}});

  EXPECT_EQ(Get("activity.url"), "cli");
  EXPECT_EQ(Get("privacy-page.url"), "env");
  EXPECT_EQ(Get("file.only"), "file");
  EXPECT_EQ(Get("env.only"), "env");
  EXPECT_EQ(Get("never.set"), "default");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsLoaderTest, NoSourcesLeaveDefaults) {
  Load();
  EXPECT_EQ(Get("activity.url"), "default");
  EXPECT_TRUE(log.Lines().empty());  // a missing default file is normal
}

TEST_F(SettingsLoaderTest, EnvironmentCountsForKnownKeysOnlyAndNotWhenEmpty) {
  environment.Set("MOSSGATE_UNKNOWN_KEY", "env");
  // An empty variable counts as unset, unlike an empty --set value, which does override.
  environment.Set("MOSSGATE_ACTIVITY_URL", "");
  Load();
  EXPECT_EQ(settings.Get("unknown.key", "default"), "default");
  EXPECT_EQ(Get("activity.url"), "default");
}

TEST_F(SettingsLoaderTest, ConfigOptionReplacesTheDefaultFile) {
  // file.only exists in the default file alone, so getting "default" for it proves that the two
  // files are not merged.
  WriteFile(DefaultFile(), R"({"activity.url": "default-file", "file.only": "default-file"})");
  const fs::path chosen = temp.Path() / "chosen.json";
  WriteFile(chosen, R"({"activity.url": "chosen"})");
  LoadChosenFile(chosen);
  EXPECT_EQ(Get("activity.url"), "chosen");
  EXPECT_EQ(Get("file.only"), "default");
}

TEST_F(SettingsLoaderTest, CommandLineValuesRepeatAndTheLastWins) {
  Load({{"activity.url", "https://a.example/?x=1"}, {"env.only", "first"}, {"env.only", ""}});
  EXPECT_EQ(Get("activity.url"), "https://a.example/?x=1");
  EXPECT_EQ(Get("env.only"), "");  // the last --set wins, even an empty one
  EXPECT_TRUE(log.Lines().empty());
}

// A mistyped key would otherwise leave its setting at the default without a word.
TEST_F(SettingsLoaderTest, AnUnknownKeyIsIgnoredWithOneLineNamingItAndWhereItCameFrom) {
  // The escape character stands last in the file but is expected first in the log, so the file's
  // keys are reported in sorted order, ahead of those from --set. It must appear as the visible
  // text \x1b, which keeps a key from sending control codes to a terminal.
  WriteFile(DefaultFile(), R"({"activity.ulr": "https://typo.example", "file.only": "file", "\u001b[2J": "x"})");
  Load({{"privacy.url", "https://old.example"}, {"activity.url", "https://a.example"}});
  EXPECT_EQ(Get("file.only"), "file") << "the known keys of the file still count";
  EXPECT_EQ(Get("activity.url"), "https://a.example");
  EXPECT_EQ(Get("activity.ulr"), "default");
  EXPECT_EQ(Get("privacy.url"), "default");
  const std::string known = " ignored; the settings are activity.url, privacy-page.url, file.only, env.only";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "Unknown setting \"\\x1b[2J\" (" + DefaultFile().string() + ")" + known,
                             "Unknown setting \"activity.ulr\" (" + DefaultFile().string() + ")" + known,
                             "Unknown setting \"privacy.url\" (--set)" + known,
                         }));
}

TEST_F(SettingsLoaderTest, BadFileIsIgnoredWholeWithOneLogLine) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The last two cases hold a valid activity.url beside a bad value, which shows that one bad
  // value discards the whole file.
  const Case cases[] = {
      {"", "it is not valid JSON"},
      {R"({"activity.url": "file")", "it is not valid JSON"},
      {R"(["activity.url", "file"])", "it is not a JSON object"},
      {R"({"activity.url": "file", "file.only": 3})", "the value of \"file.only\" is not a string"},
      {R"({"activity.url": "file", "file.only": {"nested": "x"}})",
       "the value of \"file.only\" is not a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    settings = Settings();
    log.ClearLines();
    WriteFile(DefaultFile(), c.text);
    environment.Set("MOSSGATE_ENV_ONLY", "env");
    Load();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Settings file " + DefaultFile().string() + " ignored: " + c.problem);
    EXPECT_EQ(Get("activity.url"), "default");  // not even the good values are taken
    EXPECT_EQ(Get("env.only"), "env");          // the other sources still count
  }
}

// A file chosen explicitly is reported when absent, whereas a missing default file stays silent.
TEST_F(SettingsLoaderTest, MissingChosenFileIsLogged) {
  const fs::path missing = temp.Path() / "missing.json";
  LoadChosenFile(missing);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "Settings file " + missing.string() + " ignored: it does not exist");
}

TEST_F(SettingsLoaderTest, OnlyBoundedRegularFilesAreReadAndNothingBlocks) {
  const fs::path fifo = temp.Path() / "fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer ever comes: opening it must not wait
  const fs::path huge = temp.Path() / "huge.json";
  // The value alone is 70 * 1024 = 71680 bytes, above the limit of 65536. The text is valid JSON,
  // so size is the sole ground for refusing it.
  WriteFile(huge, R"({"activity.url": ")" + std::string(70 * 1024, 'a') + R"("})");
  const fs::path folder = temp.Path() / "folder.json";
  fs::create_directories(folder);
  struct Case {
    fs::path file;
    const char* problem;
  };
  const Case cases[] = {
      {folder, "it is not a regular file"},
      {fifo, "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {huge, "it is larger than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    settings = Settings();
    log.ClearLines();
    SettingsSources sources;
    sources.configFile = c.file;
    // Shows that a refused file does not stop the command line values from being applied.
    sources.assignments = {{"env.only", "cli"}};
    Load(sources);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Settings file " + c.file.string() + " ignored: " + c.problem});
    EXPECT_EQ(Get("activity.url"), "default");
    EXPECT_EQ(Get("env.only"), "cli");
  }
}

// Something that exists at the default path but cannot be read as a file is logged, although plain
// absence there is not.
TEST_F(SettingsLoaderTest, FolderInPlaceOfTheDefaultFileIsLoggedNotFatal) {
  fs::create_directories(DefaultFile());
  Load();
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"Settings file " + DefaultFile().string() + " ignored: it is not a regular file"});
  EXPECT_EQ(Get("activity.url"), "default");
}

}  // namespace
}  // namespace engine
