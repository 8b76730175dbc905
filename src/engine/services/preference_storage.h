// PreferenceStorage: where Preferences keeps its text. Each backend has one (a file on desktop,
// localStorage on the web); MemoryPreferenceStorage serves tests and headless runs.
// Usage: implement the four calls; hand the storage to Preferences, which owns it.
#pragma once
#include <optional>
#include <string>

namespace engine {

class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  // The stored text, or nullopt when nothing is stored yet. A store that exists but cannot be
  // read gives an empty text, which Preferences treats as corrupt.
  virtual std::optional<std::string> Read() = 0;
  // Replaces the whole store; a failed write leaves the previous store intact. False on failure.
  virtual bool Write(const std::string& text) = 0;
  // Moves a corrupt store out of the way (kept for inspection); afterwards Read gives nullopt.
  virtual void MoveAside() = 0;
  // Names the store in log lines, e.g. its file path.
  virtual std::string Describe() const = 0;
  // What stands in the way after the last Read or Write, in a few words for a log line ("it is
  // not a regular file", "another running copy of the game is using it"); empty when nothing.
  virtual std::string Problem() const { return ""; }
};

}  // namespace engine
