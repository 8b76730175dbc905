/*
 * Checks the key-value settings: a lookup gives the last value set for exactly that key, or else
 * the caller's default.
 */
#include "engine/services/settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SettingsTest, UnsetKeysGiveTheDefault) {
  const Settings settings;
  EXPECT_EQ(settings.Get("activity.url", "https://default.example/"), "https://default.example/");
  EXPECT_EQ(settings.Get("activity.url", ""), "");
}

TEST(SettingsTest, LaterSetWinsAndKeysAreExact) {
  Settings settings;
  settings.Set("activity.url", "from-file");
  settings.Set("activity.url", "from-command-line");
  settings.Set("privacy.url", "");
  EXPECT_EQ(settings.Get("activity.url", "default"), "from-command-line");
  EXPECT_EQ(settings.Get("privacy.url", "default"), "");  // set to empty is still set
  // Keys differ by case, and a leading part such as "activity" does not find "activity.url".
  EXPECT_EQ(settings.Get("Activity.url", "default"), "default");
  EXPECT_EQ(settings.Get("activity", "default"), "default");
}

}  // namespace
}  // namespace engine
