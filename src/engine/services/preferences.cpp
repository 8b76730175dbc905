#include "engine/services/preferences.h"

#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using StoreValues = std::map<std::string, std::variant<int, std::string>>;  // as Preferences::values

bool FitsInt(const nlohmann::json& number) {
  static constexpr int LOWEST = std::numeric_limits<int>::min();
  static constexpr int HIGHEST = std::numeric_limits<int>::max();
  if (number.is_number_unsigned()) {
    return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(HIGHEST);
  }
  const auto value = number.get<std::int64_t>();
  return value >= LOWEST && value <= HIGHEST;
}

// Fills values from text. Returns what makes the whole text unusable, or an empty string; a key
// whose value we could not have written is left out and its problem added to dropped.
std::string ParseStore(const std::string& text, StoreValues& values, std::vector<std::string>& dropped) {
  if (text.empty()) {
    return "it is empty or unreadable";
  }
  nlohmann::json document;
  if (std::string problem = ParseObject(text, document); !problem.empty()) {
    return problem;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values.insert_or_assign(key, value.get<std::string>());
    } else if (value.is_number_integer() && FitsInt(value)) {
      values.insert_or_assign(key, value.get<int>());
    } else {
      dropped.push_back("dropped \"" + key + "\": its value is neither an int nor a string");
    }
  }
  return "";
}

}  // namespace

Preferences::Preferences(std::unique_ptr<PreferenceStorage> preferenceStorage, Log& logOutput)
    : storage(std::move(preferenceStorage)), log(logOutput) {
  Load();
}

void Preferences::Load() {
  const std::optional<std::string> text = storage->Read();
  const std::string problem = storage->Problem();
  if (text) {
    std::vector<std::string> dropped;
    const std::string unusable = ParseStore(*text, values, dropped);
    if (!unusable.empty()) {
      log.Error("Preferences store " + storage->Describe() + " is corrupt (" +
                (text->empty() && !problem.empty() ? problem : unusable) +
                "): moved it aside, starting from defaults");
      storage->MoveAside();
      return;
    }
    // One bad value costs only its key: progress and the client id stay.
    for (const std::string& line : dropped) log.Warning("Preferences store " + storage->Describe() + ": " + line);
  }
  if (!problem.empty()) log.Warning("Preferences store " + storage->Describe() + ": " + problem);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<int>(found->second)) {
    return defaultValue;
  }
  return std::get<int>(found->second);
}

void Preferences::SetInt(const std::string& key, int value) { values.insert_or_assign(key, value); }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<std::string>(found->second)) {
    return defaultValue;
  }
  return std::get<std::string>(found->second);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values.insert_or_assign(key, value);
}

bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }

std::vector<std::string> Preferences::KeysStartingWith(const std::string& prefix) const {
  std::vector<std::string> keys;
  for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

void Preferences::DeleteKey(const std::string& key) { values.erase(key); }

void Preferences::DeleteAll() { values.clear(); }

std::string Preferences::ToJsonText() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values) {
    // Not a structured binding: clang 14, the web build's compiler, cannot capture one.
    std::visit([&document, &entry](const auto& held) { document[entry.first] = held; }, entry.second);
  }
  // Invalid UTF-8 in a string is replaced rather than thrown on: the store must always save.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::Save() {
  if (!storage->Write(ToJsonText())) {
    const std::string problem = storage->Problem();
    log.Error("Could not save preferences to " + storage->Describe() + (problem.empty() ? "" : ": " + problem));
    return false;
  }
  return true;
}

}  // namespace engine
