#include "game/activity/level_complete.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/activity/sdk_manager.h"

namespace Tidewren::ActivityData {
namespace {

// The double nearest to the shortest decimal text that reads back as `value`. The JSON writer
// prints doubles in their shortest form, so 12.3456f goes out as 12.3456 rather than as the
// double it widens to, 12.345600128173828.
double ShortestDecimal(float value) {
  static constexpr int MAX_FLOAT_DIGITS = 9;  // always enough to read back the same float
  char text[32];
  for (int digits = 1; digits <= MAX_FLOAT_DIGITS; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return std::strtod(text, nullptr);
}

}  // namespace

LevelComplete::LevelComplete(std::string clientUuid, int level, float timeUsed, int worldRotateCount,
                             int pathRotateCount, int pathPickupCount)
    : app_id(SdkManager::APP_ID), client_uuid(std::move(clientUuid)), test_mode(SdkManager::TEST_MODE) {
  data.level = level;
  data.time_used = timeUsed;
  data.world_rotate_count = worldRotateCount;
  data.path_rotate_count = pathRotateCount;
  data.path_pickup_count = pathPickupCount;
}

std::string LevelComplete::ToJson() const {
  nlohmann::ordered_json fields;
  fields["action"] = data.action;
  fields["level"] = data.level;
  fields["time_used"] = ShortestDecimal(data.time_used);
  fields["world_rotate_count"] = data.world_rotate_count;
  fields["path_rotate_count"] = data.path_rotate_count;
  fields["path_pickup_count"] = data.path_pickup_count;
  nlohmann::ordered_json record;
  record["app_id"] = app_id;
  record["client_uuid"] = client_uuid;
  record["test_mode"] = test_mode;
  record["data"] = std::move(fields);
  // Replace rather than fail on text that is not UTF-8 (a hand-edited preferences file).
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Tidewren::ActivityData
