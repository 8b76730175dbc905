// The addresses of the outside services, as settings with safe built-in defaults. Desktop
// fills them from the config file, MOSSGATE_ACTIVITY_URL / MOSSGATE_PRIVACY_URL or
// "--set activity.url=..." (see platform/native/settings_loader.h):
//   LoadSettings(settings, commandLine.settings, Product::IDENTITY, ServiceSettings::KEYS, log);
//   std::string route = ServiceSettings::ActivityRoute(engine.settings());
// The defaults use reserved .invalid hosts, so an unconfigured build reaches nobody.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/services/settings.h"

class ServiceSettings {
 public:
  ServiceSettings() = delete;

  // Scheme and host (and port) of the activity service; the path is always ACTIVITY_PATH.
  static constexpr std::string_view ACTIVITY_URL_KEY = "activity.url";
  static constexpr std::string_view ACTIVITY_URL_DEFAULT = "https://activity.mossgate.invalid";
  static constexpr std::string_view ACTIVITY_PATH = "/api/v1/app_activities";
  // The full address of the privacy-policy page.
  static constexpr std::string_view PRIVACY_URL_KEY = "privacy.url";
  static constexpr std::string_view PRIVACY_URL_DEFAULT = "https://mossgate.invalid/privacy_policy";

  static constexpr std::array<std::string_view, 2> KEYS = {ACTIVITY_URL_KEY, PRIVACY_URL_KEY};

  // The activity setting with ACTIVITY_PATH appended (a trailing '/' of the setting dropped);
  // empty, which no request may go to, when the setting holds a path, query or fragment.
  static std::string ActivityRoute(const engine::Settings& settings);
  static std::string PrivacyPage(const engine::Settings& settings);
};
