// The activity reporter: tells the activity service that the application opened and that a
// level was completed. Fire-and-forget: the outcome only reaches the log.
//   auto& reporter = scene.CreateObject("SdkManager").AddComponent<Tidewren::SdkManager>();
//   Tidewren::SdkManager::Instance()->SubmitAppOpenActivity();
// The first one created becomes Instance() and survives every scene load; a later one
// destroys its own object while it is created. The service address comes from the settings
// (ServiceSettings); one that the URL policy refuses is logged once, on registration, and every
// report then fails as "network" without any traffic.
// Each report reads the client id from the preferences (creating and saving it when absent or
// empty) and logs "Current client id : <id>"; its outcome logs "Request Success : <body>" or
// "Request Fail : <body or network>".
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "game/activity/network_manager.h"

namespace Tidewren {

class SdkManager : public NetworkManager {
 public:
  static constexpr const char* APP_ID = "co.tidewren.mossgate";
  static constexpr bool TEST_MODE = false;

  // The registered reporter; missing before the first one is created.
  static const engine::Ref<SdkManager>& Instance() { return instance; }

  std::string_view TypeName() const override { return "SdkManager"; }
  void Awake() override;

  void SubmitAppOpenActivity();
  void SubmitLevelCompleteActivity(int level, float timeUsed, int worldRotateCount, int pathRotateCount,
                                   int pathPickupCount);

 private:
  static constexpr const char* KEY_CLIENT_ID = "key_client_id";

  static engine::Ref<SdkManager> instance;

  std::string GetClientId();
  void Post(const std::string& json);
  void RequestSuccess(const std::string& response);
  void RequestFail(const std::string& response);

  // The activity service's address, read from the settings on registration.
  std::string activityRoute;
};

}  // namespace Tidewren
