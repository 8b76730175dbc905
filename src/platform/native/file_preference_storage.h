// FilePreferenceStorage: the desktop preferences store, one JSON file "preferences.json" in a
// private folder. Usage: std::make_unique<FilePreferenceStorage>(FilePreferenceStorage::DefaultFolder(product)).
// Writes are atomic: the new text goes to a temp file of its own in the same folder (mode 0600)
// that is synced and then renamed over the store, and the folder is synced, so a crash leaves
// either the old store or the new one, never half of one.
// Every running copy of the game saves. An Update holds an advisory lock on "preferences.lock"
// only for its one read–merge–write, taken without waiting: when another copy holds it, the
// Update is Busy and the caller tries again later. The lock holder clears temp files that
// crashed writers left behind.
// Reading never blocks or balloons: a store that is not a regular file of at most MAX_BYTES
// reads as unreadable, and Preferences moves it aside; nor is a store larger than that ever
// written, since the next start could not read it.
#pragma once
#include <cstddef>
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
  static constexpr const char* TEMP_PREFIX = "preferences.json.tmp";  // + "-" and a unique tail
  static constexpr const char* LOCK_FILE_NAME = "preferences.lock";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt-";          // + unix seconds
  static constexpr std::size_t MAX_BYTES = 1 << 20;                    // far above any real store

  // The folder is created (mode 0700) on the first write if it is missing.
  explicit FilePreferenceStorage(std::filesystem::path folder);
  FilePreferenceStorage(const FilePreferenceStorage&) = delete;
  FilePreferenceStorage& operator=(const FilePreferenceStorage&) = delete;

  // $XDG_DATA_HOME/<product folder>, falling back to ~/.local/share/<product folder>.
  static std::filesystem::path DefaultFolder(const ProductIdentity& product);

  std::optional<std::string> Read() override;
  Outcome Update(const Merge& merge) override;
  // Renames the store to preferences.json.corrupt-<unix seconds> in the same folder.
  void MoveAside() override;
  std::string Describe() const override;
  std::string Problem() const override;

  // Test seam: runs inside Update once the new text is synced to the temp file and before the
  // temp file replaces the store, so a test can end the process at the worst moment.
  void SetBeforeReplaceHook(std::function<void()> hook);

 private:
  // The lock file, open and locked, or -1 with `problem` set (or Busy when another copy has it).
  int TakeLock(Outcome& outcome);
  bool Replace(const std::string& text);
  void RemoveStaleTempFiles() const;

  std::filesystem::path folder;
  std::filesystem::path storePath;
  std::string problem;
  std::function<void()> beforeReplace;
};

}  // namespace engine
