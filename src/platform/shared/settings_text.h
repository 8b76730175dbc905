// A settings file's text applied to Settings: a flat JSON object of strings,
// {"activity.url": "https://..."}. All of it or nothing: text that is not JSON, not an object,
// or holds a value that is not a string sets nothing and gives the reason. A key that is not
// one of `knownKeys` (a typo, a setting of another version) is left out with one log line
// naming it and where it came from; the others still apply.
//   std::string problem = platform::ApplySettingsText(text, settings, KEYS, log, "settings.json");
//   platform::ApplySetting(settings, key, value, KEYS, log, "--set");   // one setting
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace platform {

std::string ApplySettingsText(const std::string& text, engine::Settings& settings,
                              std::span<const std::string_view> knownKeys, engine::Log& log, std::string_view source);

void ApplySetting(engine::Settings& settings, const std::string& key, const std::string& value,
                  std::span<const std::string_view> knownKeys, engine::Log& log, std::string_view source);

}  // namespace platform
