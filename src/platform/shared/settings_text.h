// A settings file's text applied to Settings: a flat JSON object of strings,
// {"activity.url": "https://..."}. All of it or nothing: text that is not JSON, not an object,
// or holds a value that is not a string sets nothing and gives the reason.
//   std::string problem = platform::ApplySettingsText(text, settings);   // empty: applied
#pragma once
#include <string>

#include "engine/services/settings.h"

namespace platform {

std::string ApplySettingsText(const std::string& text, engine::Settings& settings);

}  // namespace platform
