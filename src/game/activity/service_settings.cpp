#include "game/activity/service_settings.h"

std::string ServiceSettings::ActivityRoute(const engine::Settings& settings) {
  std::string base = settings.Get(ACTIVITY_URL_KEY, ACTIVITY_URL_DEFAULT);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + std::string(ACTIVITY_PATH);
}

std::string ServiceSettings::PrivacyPage(const engine::Settings& settings) {
  return settings.Get(PRIVACY_URL_KEY, PRIVACY_URL_DEFAULT);
}
