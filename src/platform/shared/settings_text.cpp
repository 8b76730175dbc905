/*
 * Parses the text, checks its values, then copies them into Settings.
 */
#include "platform/shared/settings_text.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"

namespace platform {

std::string ApplySettingsText(const std::string& text, engine::Settings& settings) {
  nlohmann::json document;
  if (std::string problem = engine::ParseObject(text, document); !problem.empty()) {
    return problem;
  }
  // A separate pass before the first Set: with one loop, a bad value would leave the keys before
  // it already changed.
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      return "the value of \"" + key + "\" is not a string";
    }
  }
  for (const auto& [key, value] : document.items()) {
    settings.Set(key, value.get<std::string>());
  }
  return "";
}

}  // namespace platform
