/*
 * A sorted map of strings where the last Set for a key wins.
 */
#include "engine/services/settings.h"

#include <utility>

namespace engine {

void Settings::Set(std::string key, std::string value) {
  values.insert_or_assign(std::move(key), std::move(value));
}

std::string Settings::Get(std::string_view key, std::string_view defaultValue) const {
  // The map's transparent comparison lets find take the view without building a string.
  const auto found = values.find(key);
  return std::string(found == values.end() ? defaultValue : std::string_view(found->second));
}

}  // namespace engine
