// Any text as the stored preferences: loading must keep what it can and log the rest, and
// whatever it keeps must save as a store that loads back unchanged and without complaint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/services/memory_preference_storage.h"
#include "engine/services/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto contents = std::make_shared<engine::MemoryPreferenceStorage::Contents>();
  contents->text = std::string(reinterpret_cast<const char*>(data), size);
  engine::Log log;
  log.SetEcho(false);
  engine::Preferences loaded(std::make_unique<engine::MemoryPreferenceStorage>(contents), log);
  loaded.SetInt("fuzz.saved", 1);  // a save with no change would leave the text as it came
  if (!loaded.Save()) std::abort();
  const std::string saved = loaded.ToJsonText();

  engine::Log reloadLog;
  reloadLog.SetEcho(false);
  engine::Preferences reloaded(std::make_unique<engine::MemoryPreferenceStorage>(contents), reloadLog);
  if (!reloadLog.Lines().empty() || reloaded.ToJsonText() != saved) std::abort();
  return 0;
}
