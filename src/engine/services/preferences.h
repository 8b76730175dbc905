// Preferences: the persistent store of integers and strings by key (progress, settings, the
// client id). Changes stay in memory until Save().
// Usage: Preferences prefs(std::make_unique<FilePreferenceStorage>(folder), log);
//        prefs.SetInt("level", 3); prefs.Save();  prefs.GetInt("level", 1);
// Stored as one JSON object whose values are integers or strings. A key holds one type at a
// time: setting an int replaces a string under the same key, and reading a key as the other
// type gives the default. A store that is not a JSON object is logged, moved aside, and replaced
// by defaults; a single value that is neither an int nor a string drops only its key, logged.
//
// Several copies of the game (windows, browser tabs) share one store, and every copy saves: a
// save merges only the keys this copy changed (set or deleted) over what is stored at that
// moment, so no copy undoes another's changes, and afterwards this copy sees the others' keys
// too. When the store is busy (another copy is saving) the changes wait for the engine's next
// frame, which tries again; a frame never waits for the store.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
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
  // A save still waiting for a busy store gets a few last tries (about a second at most).
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Every stored key that starts with `prefix`, in order.
  std::vector<std::string> KeysStartingWith(const std::string& prefix) const;
  bool HasInt(const std::string& key) const;  // the key holds an int (not a string)
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // When copies' saves meet, the int under `key` keeps the higher of this copy's value and one
  // another copy saved since this copy last read it; a missing or non-int value counts lowest.
  // (This copy alone may still lower it: a reset is not a merge.)
  void KeepHighest(const std::string& key);

  // Merges this copy's changes into the storage. True once they are stored (or when there is
  // nothing to store). A busy store keeps them for RetryWaitingSave, without a log line; any
  // other failure logs a line and keeps them in memory for a later Save.
  bool Save();
  // The engine calls this once a frame: a save that found the store busy tries again.
  void RetryWaitingSave();
  bool SaveIsWaiting() const { return waiting; }
  // False when the device keeps nothing between runs (a browser with its storage off).
  bool WillBeKept() const { return storage->WillBeKept(); }
  // The whole store as this copy sees it, as JSON text.
  std::string ToJsonText() const;

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;

  void Load();
  void Change(const std::string& key) { changed.insert(key); }
  PreferenceStorage::Outcome Merge();
  std::string MergedText(const std::optional<std::string>& storedNow, Values& merged) const;
  bool KeepsTheirs(const std::string& key, const Values& now) const;

  std::unique_ptr<PreferenceStorage> storage;
  Log& log;
  Values values;                 // what this copy sees
  Values lastStored;             // the store as this copy last read or wrote it
  std::set<std::string> changed; // keys set or deleted since the last successful save
  std::set<std::string> highest; // KeepHighest keys
  bool waiting = false;          // a save found the store busy
};

}  // namespace engine
