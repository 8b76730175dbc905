// The activity record of a completed level, as the service expects it.
//   std::string body = Tidewren::ActivityData::LevelComplete(clientId, 7, 12.3456f, 3, 5, 9).ToJson();
//   // {"app_id":"co.tidewren.mossgate","client_uuid":"...","test_mode":false,
//   //  "data":{"action":"level_complete","level":7,"time_used":12.3456,
//   //          "world_rotate_count":3,"path_rotate_count":5,"path_pickup_count":9}}
// Field names and order are the wire format: keep them as they are. time_used is printed as
// the shortest text that reads back as the same single-precision value.
#pragma once
#include <cstdint>
#include <string>

namespace Tidewren::ActivityData {

struct LevelComplete {
  struct Data {
    std::string action = "level_complete";
    std::int32_t level = 0;
    float time_used = 0;  // seconds from the start of the level scene to the win
    std::int32_t world_rotate_count = 0;
    std::int32_t path_rotate_count = 0;
    std::int32_t path_pickup_count = 0;
  };

  LevelComplete(std::string clientUuid, int level, float timeUsed, int worldRotateCount, int pathRotateCount,
                int pathPickupCount);

  std::string app_id;
  std::string client_uuid;
  bool test_mode;
  Data data;

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
};

}  // namespace Tidewren::ActivityData
