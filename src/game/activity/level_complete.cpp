#include "game/activity/level_complete.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/activity/sdk_manager.h"

namespace Tidewren::ActivityData {
namespace {

// Ordered members, and floats kept as floats so that they print in their own shortest form
// (12.3456f as 12.3456, not as the double 12.345600128173828).
using WireJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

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
  WireJson fields;
  fields["action"] = data.action;
  fields["level"] = data.level;
  fields["time_used"] = data.time_used;
  fields["world_rotate_count"] = data.world_rotate_count;
  fields["path_rotate_count"] = data.path_rotate_count;
  fields["path_pickup_count"] = data.path_pickup_count;
  WireJson record;
  record["app_id"] = app_id;
  record["client_uuid"] = client_uuid;
  record["test_mode"] = test_mode;
  record["data"] = std::move(fields);
  // Replace rather than fail on text that is not UTF-8 (a hand-edited preferences file).
  return record.dump(-1, ' ', false, WireJson::error_handler_t::replace);
}

}  // namespace Tidewren::ActivityData
