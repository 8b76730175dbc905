/*
 * Checks the order in which XdgFolder picks a base folder: an absolute variable, then HOME plus
 * the given suffix, then a home folder found without HOME.
 */
#include "platform/native/xdg_folder.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

namespace engine {
namespace {

// The variable's value is returned as it is, without the ".local/share" suffix.
TEST(XdgFolderTest, AbsoluteVariableWins) {
  test_support::ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", "/srv/data");
  environment.Set("HOME", "/home/moss");
  EXPECT_EQ(XdgFolder("XDG_DATA_HOME", ".local/share"), "/srv/data");
}

TEST(XdgFolderTest, FallsBackToHomeWhenUnsetEmptyOrRelative) {
  test_support::ScopedEnvironment environment;
  environment.Set("HOME", "/home/moss");
  for (const char* value : {"", "relative/data"}) {
    environment.Set("XDG_DATA_HOME", value);
    EXPECT_EQ(XdgFolder("XDG_DATA_HOME", ".local/share"), "/home/moss/.local/share") << value;
  }
  environment.Unset("XDG_DATA_HOME");
  EXPECT_EQ(XdgFolder("XDG_DATA_HOME", ".local/share"), "/home/moss/.local/share");
}

TEST(XdgFolderTest, WithoutHomeUsesThePasswordDatabase) {
  test_support::ScopedEnvironment environment;
  environment.Unset("XDG_CONFIG_HOME");
  environment.Unset("HOME");
  const std::filesystem::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  // The home folder depends on the account running the test, so just the path's form and last part
  // are checked.
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), ".config");
}

}  // namespace
}  // namespace engine
