#include "game/activity/app_open.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "game/activity/sdk_manager.h"

namespace Tidewren::ActivityData {

AppOpen::AppOpen(std::string clientUuid)
    : app_id(SdkManager::APP_ID), client_uuid(std::move(clientUuid)), test_mode(SdkManager::TEST_MODE) {}

std::string AppOpen::ToJson() const {
  nlohmann::ordered_json record;
  record["app_id"] = app_id;
  record["client_uuid"] = client_uuid;
  record["test_mode"] = test_mode;
  record["data"]["action"] = data.action;
  // Replace rather than fail on text that is not UTF-8 (a hand-edited preferences file).
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Tidewren::ActivityData
