#include "game/workshop/player_levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/memory_preference_storage.h"
#include "engine/services/preferences.h"
#include "game/level/level_code.h"
#include "platform/native/file_preference_storage.h"
#include "support/ring_codes.h"
#include "support/temp_folder.h"

namespace {

using test_support::RingCodes;

std::vector<std::string> Listed(const PlayerLevels& levels) {
  std::vector<std::string> codes;
  for (const PlayerLevels::Entry& e : levels.List()) codes.push_back(e.code);
  return codes;
}

struct Store {
  engine::Log log;
  engine::Preferences prefs{std::make_unique<engine::MemoryPreferenceStorage>(), log};
  PlayerLevels levels{prefs};
};

TEST(PlayerLevels, TwentyOneLevelsKeepTheNewestTwentyNewestFirst) {
  Store s;
  const std::vector<std::string> codes = RingCodes(21);
  for (const std::string& code : codes) s.levels.Use(code);
  const std::vector<std::string> kept = Listed(s.levels);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(PlayerLevels::KEPT));
  EXPECT_EQ(kept.front(), codes.back());
  EXPECT_EQ(kept.back(), codes[1]);
  EXPECT_FALSE(s.prefs.HasKey(PlayerLevels::KEY_PREFIX + codes[0])) << "the oldest leaves the store";

  // Using an old one again makes it the newest, and the next oldest goes only when a new one comes.
  s.levels.Use(codes[1]);
  EXPECT_EQ(Listed(s.levels).front(), codes[1]);
  EXPECT_EQ(Listed(s.levels).size(), static_cast<std::size_t>(PlayerLevels::KEPT));
}

TEST(PlayerLevels, ADamagedEntryDropsAloneAndADeletedOneIsGone) {
  Store s;
  const std::vector<std::string> codes = RingCodes(3);
  for (const std::string& code : codes) s.levels.Use(code);
  std::string typo = codes[0];
  typo[2] = typo[2] == 'A' ? 'B' : 'A';
  s.prefs.SetString(PlayerLevels::KEY_PREFIX + codes[1], "yesterday");  // not a use number
  s.prefs.SetInt(PlayerLevels::KEY_PREFIX + typo, 7);                     // not a code
  s.prefs.SetInt(PlayerLevels::KEY_PREFIX + std::string("x"), 9);
  EXPECT_EQ(Listed(s.levels), (std::vector<std::string>{codes[2], codes[0]}));

  s.levels.Remove(codes[2]);
  EXPECT_EQ(Listed(s.levels), (std::vector<std::string>{codes[0]}));
  EXPECT_FALSE(s.prefs.HasKey(PlayerLevels::KEY_PREFIX + codes[2]));
}

// Two copies of the game on one store (two windows): a level one deletes stays deleted when
// the other, which still lists it, saves a level of its own.
TEST(PlayerLevels, ADeletionInOneCopyIsNotUndoneByAnother) {
  test_support::TempFolder folder;
  engine::Log log;
  const auto copy = [&] {
    return std::make_unique<engine::Preferences>(std::make_unique<engine::FilePreferenceStorage>(folder.Path()), log);
  };
  const std::vector<std::string> codes = RingCodes(3);
  auto a = copy();
  PlayerLevels(*a).Use(codes[0]);
  PlayerLevels(*a).Use(codes[1]);
  auto b = copy();
  ASSERT_EQ(Listed(PlayerLevels(*b)).size(), 2u);
  PlayerLevels(*a).Remove(codes[0]);
  PlayerLevels(*b).Use(codes[2]);
  EXPECT_EQ(Listed(PlayerLevels(*copy())), (std::vector<std::string>{codes[2], codes[1]}));
}

}  // namespace
