// Preferences in the browser: one localStorage item per key, named PREFIX + key and holding the
// value's JSON text. Tabs of one site share the items; a save rewrites only the items whose
// value it changes, so a tab never writes back another tab's stale keys. The single item
// LEGACY_KEY that older builds wrote the whole store to is spread into per-key items on the
// first read (keys already stored per key win) and then removed; a legacy item that cannot be
// parsed is set aside under LEGACY_KEY + ".corrupt-<time>" (the engine logs the move).
// Private browsing, a blocked site or a full quota make writes fail; the game goes on with what
// it has, and WillBeKept says whether anything can be stored at all.
#pragma once
#include "engine/services/preference_storage.h"

namespace platform {

class LocalStoragePreferences final : public engine::PreferenceStorage {
 public:
  static constexpr const char* PREFIX = "mossgate/";
  static constexpr const char* LEGACY_KEY = "mossgate.preferences";

  LocalStoragePreferences();

  std::optional<std::string> Read() override;
  Outcome Update(const Merge& merge) override;
  void MoveAside() override;
  std::string Describe() const override;
  std::string Problem() const override { return problem; }
  bool WillBeKept() const override { return usable; }

 private:
  bool usable;
  std::string problem;
};

}  // namespace platform
