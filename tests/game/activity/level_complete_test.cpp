#include "game/activity/level_complete.h"

#include <gtest/gtest.h>

#include <string>

#include "game/activity/app_open.h"

namespace {

using Tidewren::ActivityData::AppOpen;
using Tidewren::ActivityData::LevelComplete;

TEST(ActivityData, RecordsHoldTheirFieldsInWireOrder) {
  const LevelComplete record("id", 51, 0.5f, -1, 2147483647, 0);
  EXPECT_EQ(record.app_id, "co.tidewren.mossgate");
  EXPECT_FALSE(record.test_mode);
  EXPECT_EQ(record.data.action, "level_complete");
  EXPECT_EQ(record.ToJson(),
            R"({"app_id":"co.tidewren.mossgate","client_uuid":"id","test_mode":false,"data":{"action":"level_complete",)"
            R"("level":51,"time_used":0.5,"world_rotate_count":-1,"path_rotate_count":2147483647,"path_pickup_count":0}})");
  EXPECT_EQ(AppOpen("id").ToJson(),
            R"({"app_id":"co.tidewren.mossgate","client_uuid":"id","test_mode":false,"data":{"action":"app_open"}})");
}

TEST(ActivityData, TimeUsedIsTheShortestTextOfTheFloat) {
  struct TimeCase {
    float seconds;
    const char* text;
  };
  const TimeCase cases[] = {
      {12.3456f, "12.3456"}, {0.1f, "0.1"},      {33.333332f, "33.333332"},     {1e-7f, "1e-07"},
      {3.0f, "3.0"},         {0.0f, "0.0"},      {1234567.9f, "1234567.9"},     {16777216.0f, "16777216.0"},
      {3.4028235e38f, "3.4028235e+38"},
  };
  for (const TimeCase& c : cases) {
    const std::string json = LevelComplete("id", 1, c.seconds, 0, 0, 0).ToJson();
    EXPECT_NE(json.find(std::string("\"time_used\":") + c.text + ","), std::string::npos) << json;
  }
}

TEST(ActivityData, ClientIdTextIsEscapedAndNeverBreaksTheBody) {
  // A hand-edited store may hold anything; the body stays valid JSON.
  EXPECT_NE(AppOpen("a\"b\\c").ToJson().find(R"("client_uuid":"a\"b\\c")"), std::string::npos);
  const std::string invalidUtf8 = AppOpen("\xff").ToJson();
  EXPECT_NE(invalidUtf8.find("\"client_uuid\":\"\xEF\xBF\xBD\""), std::string::npos) << invalidUtf8;
}

}  // namespace
