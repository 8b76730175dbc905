// Preferences: the persistent store of integers and strings by key (progress, settings, the
// client id). Changes stay in memory until Save() writes the whole store.
// Usage: Preferences prefs(std::make_unique<FilePreferenceStorage>(folder), log);
//        prefs.SetInt("level", 3); prefs.Save();  prefs.GetInt("level", 1);
// Stored as one JSON object whose values are integers or strings. A key holds one type at a
// time: setting an int replaces a string under the same key, and reading a key as the other
// type gives the default. A store that is not a JSON object is logged, moved aside, and replaced
// by defaults; a single value that is neither an int nor a string drops only its key, logged.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/preference_storage.h"

namespace engine {

class Log;

class Preferences {
 public:
  // Loads the store at once.
  Preferences(std::unique_ptr<PreferenceStorage> storage, Log& log);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Every stored key that starts with `prefix`, in order.
  std::vector<std::string> KeysStartingWith(const std::string& prefix) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every value to the storage. On failure logs a line and returns false; the values
  // stay in memory, so a later Save can still succeed.
  bool Save();
  // The whole store as its JSON text, as Save writes it.
  std::string ToJsonText() const;

 private:
  using Value = std::variant<int, std::string>;

  void Load();

  std::unique_ptr<PreferenceStorage> storage;
  Log& log;
  std::map<std::string, Value> values;
};

}  // namespace engine
