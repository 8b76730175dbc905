// FilePreferenceStorage: the desktop preferences store, one JSON file "preferences.json" in a
// private folder. Usage: std::make_unique<FilePreferenceStorage>(FilePreferenceStorage::DefaultFolder(product)).
// Writes are atomic: the new text goes to a temp file in the same folder (mode 0600) that is
// synced and then renamed over the store, and the folder is synced, so a crash leaves either
// the old store or the new one, never half of one. A temp file left by a crash is harmless: the
// next write reuses it.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/services/preference_storage.h"
#include "platform/native/product_identity.h"

namespace engine {

class FilePreferenceStorage : public PreferenceStorage {
 public:
  static constexpr const char* FILE_NAME = "preferences.json";
  static constexpr const char* TEMP_SUFFIX = ".tmp";           // preferences.json.tmp
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt-";   // + unix seconds

  // The folder is created (mode 0700) on the first write if it is missing.
  explicit FilePreferenceStorage(std::filesystem::path folder);

  // $XDG_DATA_HOME/<product folder>, falling back to ~/.local/share/<product folder>.
  static std::filesystem::path DefaultFolder(const ProductIdentity& product);

  std::optional<std::string> Read() override;
  bool Write(const std::string& text) override;
  // Renames the store to preferences.json.corrupt-<unix seconds> in the same folder.
  void MoveAside() override;
  std::string Describe() const override;

  // Test seam: runs inside Write once the new text is synced to the temp file and before the
  // temp file replaces the store, so a test can end the process at the worst moment.
  void SetBeforeReplaceHook(std::function<void()> hook);

 private:
  std::filesystem::path folder;
  std::filesystem::path storePath;
  std::filesystem::path tempPath;
  std::function<void()> beforeReplace;
};

}  // namespace engine
