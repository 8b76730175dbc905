// Settings: string settings by key, such as service addresses. The backend's loader fills them
// at start-up from its sources in rising precedence (config file, environment, command line),
// each Set overriding the one before; the built-in default is given at every read.
// Usage: settings.Get("activity.url", "https://...").
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // Stores value under key, replacing an earlier one. An empty value is a value like any other.
  void Set(std::string key, std::string value);
  // The stored value, or defaultValue when the key was never set.
  std::string Get(std::string_view key, std::string_view defaultValue) const;

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace engine
