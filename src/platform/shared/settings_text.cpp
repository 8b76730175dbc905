/*
 * Reads settings from JSON text and stores the known ones. ApplySettingsText checks the whole
 * document, then passes each entry to ApplySetting, which stores it or logs a warning. The
 * returned string is the reason nothing was applied, or empty.
 */
#include "platform/shared/settings_text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"

namespace platform {

std::string ApplySettingsText(const std::string& text, engine::Settings& settings,
                              std::span<const std::string_view> knownKeys, engine::Log& log, std::string_view source) {
  nlohmann::json document;
  if (std::string problem = engine::ParseObject(text, document); !problem.empty()) {
    return problem;
  }
  // Checking has its own pass: in a single loop, a bad value would be found after earlier keys had
  // been set.
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      return "the value of \"" + key + "\" is not a string";
    }
  }
  for (const auto& [key, value] : document.items()) {
    ApplySetting(settings, key, value.get<std::string>(), knownKeys, log, source);
  }
  // Unknown keys do not count as a problem here; they show up only in the log.
  return "";
}

void ApplySetting(engine::Settings& settings, const std::string& key, const std::string& value,
                  std::span<const std::string_view> knownKeys, engine::Log& log, std::string_view source) {
  if (std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end()) {
    settings.Set(key, value);
    return;
  }
  std::string known;
  // The separator goes before each name but the first, giving "a, b".
  for (const std::string_view name : knownKeys) known += (known.empty() ? "" : ", ") + std::string(name);
  log.Warning("Unknown setting \"" + key + "\" (" + std::string(source) + ") ignored; the settings are " + known);
}

}  // namespace platform
