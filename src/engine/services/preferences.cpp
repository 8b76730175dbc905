/*
 * Keeps typed values in a map and, on a save, folds only the changed keys into whatever the store
 * then holds. Load fills `values` and the `lastStored` baseline; setters and deletes edit `values`
 * and put the key in `changed`; Save goes through Merge, which hands MergedText to the storage as
 * its callback. Once the text is written, both maps take the merged result and `changed` empties.
 * On Busy or Failed these three stay as they were, so a later save starts from the same changes.
 * Busy also sets `waiting`, which RetryWaitingSave and the destructor act on.
 */
#include "engine/services/preferences.h"

#include <chrono>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using StoreValues = std::map<std::string, std::variant<int, std::string>>;  // as Preferences::values

// The caller has checked that the number is an integer. Unsigned comes first because the library
// parses non-negative numbers as uint64: read as int64, 18446744073709551615 would become -1 and
// pass. 2147483647 fits, 2147483648 does not.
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
// whose value we could not have written is left out and added to dropped.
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
      // 2.5, 3.0, true, null, arrays, objects and integers outside int all land here.
      dropped.push_back(key);
    }
  }
  return "";
}

int IntOr(const StoreValues& values, const std::string& key, int lowest) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : lowest;
}

std::string StoreText(const StoreValues& values) {
  // Starting from an object makes an empty map save as {} and not as null, which is no JSON
  // object.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values) {
    // Not a structured binding: clang 14, the web build's compiler, cannot capture one.
    std::visit([&document, &entry](const auto& held) { document[entry.first] = held; }, entry.second);
  }
  // Invalid UTF-8 in a string is replaced rather than thrown on: the store must always save.
  return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Preferences::Preferences(std::unique_ptr<PreferenceStorage> preferenceStorage, Log& logOutput)
    : storage(std::move(preferenceStorage)), log(logOutput) {
  Load();
}

Preferences::~Preferences() {
  // Another copy holds the store only for one write: a short wait at quit is enough.
  static constexpr int LAST_TRIES = 50;
  static constexpr auto PAUSE = std::chrono::milliseconds(20);
  // 50 pauses of 20 ms make about a second. A Failed outcome also clears `waiting` and so ends the
  // loop, with Save having logged it. Changes that were never passed to Save are not written here.
  for (int tries = 0; waiting && tries < LAST_TRIES; ++tries) {
    std::this_thread::sleep_for(PAUSE);
    RetryWaitingSave();
  }
  if (waiting) log.Error("Could not save preferences to " + storage->Describe() + ": another copy kept it busy");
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
      values.clear();
      // `lastStored` stays empty, which matches the store after MoveAside.
      return;
    }
    // One bad value costs only its key: progress and the client id stay.
    for (const std::string& key : dropped) {
      log.Warning("Preferences store " + storage->Describe() + ": dropped \"" + key +
                  "\": its value is neither an int nor a string");
      Change(key);  // the next save removes it
    }
  }
  if (!problem.empty()) log.Warning("Preferences store " + storage->Describe() + ": " + problem);
  lastStored = values;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  return HasInt(key) ? std::get<int>(values.at(key)) : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
  values.insert_or_assign(key, value);
  Change(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<std::string>(found->second)) {
    return defaultValue;
  }
  return std::get<std::string>(found->second);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values.insert_or_assign(key, value);
  Change(key);
}

bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }

std::vector<std::string> Preferences::KeysStartingWith(const std::string& prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so the matches form one run beginning at lower_bound. An empty prefix gives
  // every key.
  for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

bool Preferences::HasInt(const std::string& key) const {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<int>(found->second);
}

void Preferences::DeleteKey(const std::string& key) {
  values.erase(key);
  // Marked even when this copy has no such key: another copy may have stored it since, and the
  // next save then removes it.
  Change(key);
}

void Preferences::DeleteAll() {
  // Marking comes before clear(), which would take the names away. A key another copy added that
  // this one has not read yet is not marked, so it survives the next save.
  for (const auto& entry : values) Change(entry.first);
  for (const auto& entry : lastStored) Change(entry.first);
  values.clear();
}

void Preferences::KeepHighest(const std::string& key) { highest.insert(key); }

std::string Preferences::ToJsonText() const { return StoreText(values); }

// Another copy saved `key` since this copy read it, higher than this copy would make it.
bool Preferences::KeepsTheirs(const std::string& key, const Values& now) const {
  static constexpr int LOWEST = std::numeric_limits<int>::min();
  if (!highest.contains(key)) return false;
  const auto theirs = now.find(key);
  const auto before = lastStored.find(key);
  // Changed means the key appeared, vanished or has another value than in `lastStored`. The first
  // test settles the case where just one side has the key, so `before` is dereferenced only when
  // both exist.
  const bool theyChanged = (theirs == now.end()) != (before == lastStored.end()) ||
                           (theirs != now.end() && theirs->second != before->second);
  // Say `lastStored` has 3, this copy 5 and the store 7: theirs changed and is higher, so 7 stays.
  // With 7 in both `lastStored` and the store, a reset to 1 goes through.
  return theyChanged && IntOr(now, key, LOWEST) > IntOr(values, key, LOWEST);
}

std::string Preferences::MergedText(const std::optional<std::string>& storedNow, Values& merged) const {
  merged.clear();
  if (storedNow) {
    std::vector<std::string> dropped;  // logged when this copy loaded; a newcomer's bad value just goes
    if (const std::string unusable = ParseStore(*storedNow, merged, dropped); !unusable.empty()) {
      log.Error("Preferences store " + storage->Describe() + " was corrupt when saving (" + unusable +
                "): replaced it with this copy's values");
      merged = values;
      return StoreText(merged);
    }
  }
  // `merged` now holds the stored values. A changed key missing from `values` was deleted or
  // dropped at load, so it is erased; unchanged keys keep what the store has.
  for (const std::string& key : changed) {
    if (KeepsTheirs(key, merged)) continue;
    const auto mine = values.find(key);
    if (mine != values.end()) {
      merged.insert_or_assign(key, mine->second);
    } else {
      merged.erase(key);
    }
  }
  return StoreText(merged);
}

PreferenceStorage::Outcome Preferences::Merge() {
  // The callback writes into this local, so the storage has to run it before Update returns.
  Values merged;
  const PreferenceStorage::Outcome outcome =
      storage->Update([this, &merged](const std::optional<std::string>& storedNow) { return MergedText(storedNow, merged); });
  waiting = outcome == PreferenceStorage::Outcome::Busy;
  if (outcome == PreferenceStorage::Outcome::Written) {
    // Taking over the merged map brings in the other copies' keys and any higher value KeepsTheirs
    // let stand.
    values = merged;
    lastStored = std::move(merged);
    changed.clear();
  }
  return outcome;
}

bool Preferences::Save() {
  if (changed.empty()) return true;
  const PreferenceStorage::Outcome outcome = Merge();
  if (outcome == PreferenceStorage::Outcome::Failed) {
    const std::string problem = storage->Problem();
    log.Error("Could not save preferences to " + storage->Describe() + (problem.empty() ? "" : ": " + problem));
  }
  return outcome == PreferenceStorage::Outcome::Written;
}

void Preferences::RetryWaitingSave() {
  if (waiting) Save();
}

}  // namespace engine
