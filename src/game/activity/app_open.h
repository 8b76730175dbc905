// The activity record of an application start, as the service expects it.
//   std::string body = Tidewren::ActivityData::AppOpen(clientId).ToJson();
//   // {"app_id":"co.tidewren.mossgate","client_uuid":"...","test_mode":false,
//   //  "data":{"action":"app_open"}}
// Field names and order are the wire format: keep them as they are.
#pragma once
#include <string>

namespace Tidewren::ActivityData {

struct AppOpen {
  struct Data {
    std::string action = "app_open";
  };

  explicit AppOpen(std::string clientUuid);

  std::string app_id;
  std::string client_uuid;
  bool test_mode;
  Data data;

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
};

}  // namespace Tidewren::ActivityData
