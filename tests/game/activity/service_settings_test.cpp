/*
 * Checks how engine settings turn into the activity route and the privacy page address. With
 * neither key set, both fall back to built-in defaults, which the URL policy has to accept. A set
 * activity key is a base that the fixed path is joined to without doubling a final slash, while a
 * base with its own path, query or fragment gives an empty route.
 */
#include "game/activity/service_settings.h"

#include <gtest/gtest.h>

#include "engine/services/url_policy.h"

namespace {

TEST(ServiceSettings, DefaultsPointAtReservedHostsThatPassThePolicy) {
  const engine::Settings none;
  EXPECT_EQ(ServiceSettings::ActivityRoute(none), "https://activity.mossgate.invalid/api/v1/app_activities");
  EXPECT_EQ(ServiceSettings::PrivacyPage(none), "https://mossgate.invalid/privacy_policy");
  EXPECT_TRUE(engine::IsAllowedUrl(ServiceSettings::ActivityRoute(none)));
  EXPECT_TRUE(engine::IsAllowedUrl(ServiceSettings::PrivacyPage(none)));
}

TEST(ServiceSettings, ActivitySettingIsTheBaseOfTheFixedPath) {
  struct RouteCase {
    const char* setting;
    const char* route;
  };
  const RouteCase cases[] = {
      {"https://stats.example.org", "https://stats.example.org/api/v1/app_activities"},
      {"https://stats.example.org/", "https://stats.example.org/api/v1/app_activities"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/api/v1/app_activities"},
      {"", "/api/v1/app_activities"},  // set but empty: refused later by the policy
      // A path, query or fragment would move the reports elsewhere: no route at all.
      {"https://stats.example.org/?x=1", ""},
      {"https://stats.example.org?x=1", ""},
      {"https://stats.example.org#frag", ""},
      {"https://stats.example.org/base", ""},
      {"stats.example.org/base", ""},
  };
  for (const RouteCase& c : cases) {
    // Fresh settings for each row keep one case from leaking into the next. The privacy page must
    // come back unchanged even where the route is empty.
    engine::Settings settings;
    settings.Set(std::string(ServiceSettings::ACTIVITY_URL_KEY), c.setting);
    settings.Set(std::string(ServiceSettings::PRIVACY_URL_KEY), "https://example.org/privacy");
    EXPECT_EQ(ServiceSettings::ActivityRoute(settings), c.route);
    EXPECT_EQ(ServiceSettings::PrivacyPage(settings), "https://example.org/privacy");
  }
}

}  // namespace
