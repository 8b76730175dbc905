// Any bytes as the settings file named on the command line: at most one log line beside one
// for each unknown key, and either every known value of the file is taken or none.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/services/settings.h"
#include "platform/native/settings_loader.h"

namespace {

// The path is made on the first call and kept in a static, so all runs in one process share one
// file and each input overwrites the one before.
const std::filesystem::path& SettingsFile() {
  static const std::filesystem::path FILE = [] {
    // mkstemp writes the real name over the six X's, so this has to be a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "mossgate-settings-fuzz-XXXXXX").string();
    const int handle = ::mkstemp(pattern.data());
    if (handle < 0) std::abort();
    ::close(handle);
    return std::filesystem::path(pattern);
  }();
  return FILE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::string_view KEYS[] = {"activity.url", "privacy.url"};
  static constexpr engine::ProductIdentity PRODUCT{"Fuzz", "fuzz", "mossgate-fuzz", "MOSSGATE_FUZZ_"};
  std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Settings settings;
  engine::Log log;
  log.SetEcho(false);
  engine::SettingsSources sources;
  sources.configFile = SettingsFile();
  engine::LoadSettings(settings, sources, PRODUCT, KEYS, log);
  const auto problems = std::count_if(log.Lines().begin(), log.Lines().end(),
                                      [](const std::string& line) { return !line.starts_with("Unknown setting \""); });
  if (problems > 1) std::abort();
  if (problems == 1 && settings.Get("activity.url", "\x01unset") != "\x01unset") std::abort();
  return 0;
}
