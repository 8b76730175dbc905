// MemoryPreferenceStorage: a PreferenceStorage in memory, for tests and headless runs.
// Usage: auto contents = std::make_shared<MemoryPreferenceStorage::Contents>();
//        Preferences prefs(std::make_unique<MemoryPreferenceStorage>(contents), log);
// The contents are shared, so a test can read or plant the stored text, and open a second
// Preferences on the same store after the first is gone.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/preference_storage.h"

namespace engine {

class MemoryPreferenceStorage : public PreferenceStorage {
 public:
  struct Contents {
    std::optional<std::string> text;      // the store; nullopt while nothing is stored
    std::vector<std::string> movedAside;  // texts moved aside as corrupt, oldest first
    bool failWrites = false;              // makes Update fail without touching text
    int busyUpdates = 0;                  // this many next Updates find the store busy
    bool kept = true;                     // what WillBeKept says
  };

  explicit MemoryPreferenceStorage(std::shared_ptr<Contents> contents = std::make_shared<Contents>());

  std::optional<std::string> Read() override;
  Outcome Update(const Merge& merge) override;
  void MoveAside() override;
  std::string Describe() const override;
  bool WillBeKept() const override { return contents->kept; }

 private:
  std::shared_ptr<Contents> contents;
};

}  // namespace engine
