/*
 * Turns game events into JSON activity records, posts them and logs how each request ended. Awake
 * registers one instance, keeps it across scene loads and sets the route, so it has to run before
 * a Submit call. Both Submit calls fetch the client id, build a record and hand it to Post.
 */
#include "game/activity/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/loggable_url.h"
#include "engine/services/preferences.h"
#include "engine/services/url_policy.h"
#include "game/activity/app_open.h"
#include "game/activity/level_complete.h"
#include "game/activity/service_settings.h"

namespace Tidewren {

engine::Ref<SdkManager> SdkManager::instance;

void SdkManager::Awake() {
  // A duplicate leaves here, before it can replace the registered instance.
  if (DestroyIfAnother(instance.Get())) return;
  instance = this;
  gameObject().scene().KeepAcrossLoads(gameObject());
  activityRoute = ServiceSettings::ActivityRoute(engine().settings());
  // A refused route is only reported here and stays set: later posts still start, and end in
  // RequestFail with "network".
  if (!engine::IsAllowedUrl(activityRoute)) {
    const std::string setting = engine().settings().Get(ServiceSettings::ACTIVITY_URL_KEY,
                                                        ServiceSettings::ACTIVITY_URL_DEFAULT);
    engine().log().Warning("Activity reports are off: the address \"" + engine::LoggableUrl(setting) +
                           "\" is refused (only https:// or http:// to this machine, with no path, query or fragment); set " +
                           std::string(ServiceSettings::ACTIVITY_URL_KEY) + " to fix it");
  }
}

void SdkManager::SubmitAppOpenActivity() { Post(ActivityData::AppOpen(GetClientId()).ToJson()); }

void SdkManager::SubmitLevelCompleteActivity(int level, float timeUsed, int worldRotateCount, int pathRotateCount,
                                             int pathPickupCount) {
  Post(ActivityData::LevelComplete(GetClientId(), level, timeUsed, worldRotateCount, pathRotateCount,
                                   pathPickupCount)
           .ToJson());
}

// An empty stored value counts as no id. The new one is saved at once, so later calls and later
// runs report the same client.
std::string SdkManager::GetClientId() {
  engine::Preferences& preferences = engine().preferences();
  std::string clientId = preferences.GetString(KEY_CLIENT_ID);
  if (clientId.empty()) {
    clientId = engine().random().Uuid();
    preferences.SetString(KEY_CLIENT_ID, clientId);
    preferences.Save();
  }
  engine().log().Info("Current client id : " + clientId);
  return clientId;
}

void SdkManager::Post(const std::string& json) {
  // Capturing this is sound because a request ends with its component, and then neither callback
  // runs.
  PostApi(
      activityRoute, json, [this](const std::string& response) { RequestSuccess(response); },
      [this](const std::string& response) { RequestFail(response); });
}

void SdkManager::RequestSuccess(const std::string& response) { engine().log().Info("Request Success : " + response); }

// Receives "network" or the body of an error reply; the record is dropped after the warning.
void SdkManager::RequestFail(const std::string& response) { engine().log().Warning("Request Fail : " + response); }

}  // namespace Tidewren
