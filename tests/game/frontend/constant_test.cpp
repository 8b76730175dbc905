#include "game/frontend/constant.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/audio/sound_manager.h"

namespace {

TEST(Constant, ProgressKeyIsDistinctFromEveryOtherKey) {
  // The other keys as the preferences store holds them (tutorial, rating, sound, client id).
  const std::set<std::string> keys = {Constant::KEY_MAX_UNLOCKED_LV, "key_tutorial_done", "already_rated",
                                      SoundManager::KEY_DISABLED, "key_client_id"};
  EXPECT_EQ(keys.size(), 5u);
  EXPECT_EQ(Constant::MAX_POSSIBLE_LV, 51);
}

}  // namespace
