#include "game/activity/service_settings.h"

std::string ServiceSettings::ActivityRoute(const engine::Settings& settings) {
  std::string base = settings.Get(ACTIVITY_URL_KEY, ACTIVITY_URL_DEFAULT);
  while (!base.empty() && base.back() == '/') base.pop_back();
  const std::size_t scheme = base.find("://");
  const std::size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
  // A path, query or fragment of the setting would move our path somewhere else or drop it.
  if (base.find_first_of("/?#", authority) != std::string::npos) return "";
  return base + std::string(ACTIVITY_PATH);
}

std::string ServiceSettings::PrivacyPage(const engine::Settings& settings) {
  return settings.Get(PRIVACY_URL_KEY, PRIVACY_URL_DEFAULT);
}
