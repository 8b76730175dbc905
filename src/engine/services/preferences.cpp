#include "engine/services/preferences.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"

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

// Fills values from text; returns what is wrong with the text, or an empty string when the text
// is a store we could have written.
std::string ParseStore(const std::string& text, StoreValues& values) {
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
      values.clear();
      return "the value of \"" + key + "\" is neither an int nor a string";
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
  if (!text) {
    return;
  }
  const std::string problem = ParseStore(*text, values);
  if (!problem.empty()) {
    log.Error("Preferences store " + storage->Describe() + " is corrupt (" + problem +
              "): moved it aside, starting from defaults");
    storage->MoveAside();
  }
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
    log.Error("Could not save preferences to " + storage->Describe());
    return false;
  }
  return true;
}

}  // namespace engine
