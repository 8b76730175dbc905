// Preferences in the browser: the whole store as one localStorage value under KEY, written in
// one call. A value that cannot be parsed is set aside under KEY + ".corrupt-<time>" (the
// engine logs the move), so a player keeps what can be inspected and starts from defaults.
// Private browsing or a full quota makes writes fail; the game goes on with what it has.
#pragma once
#include "engine/services/preference_storage.h"

namespace platform {

class LocalStoragePreferences final : public engine::PreferenceStorage {
 public:
  static constexpr const char* KEY = "mossgate.preferences";

  std::optional<std::string> Read() override;
  bool Write(const std::string& text) override;
  void MoveAside() override;
  std::string Describe() const override;
};

}  // namespace platform
