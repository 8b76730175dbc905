// LoadSettings: fills Settings on desktop at start-up. Sources, each overriding the one before:
//   1. A config file: the one named by "--config FILE", else
//      $XDG_CONFIG_HOME/mossgate/settings.json (fallback ~/.config/mossgate/settings.json).
//      A flat JSON object of strings: {"activity.url": "https://..."}. Without --config a
//      missing file is normal; otherwise a file that is not a regular file of at most 64 KiB
//      (a folder, a FIFO, a device), cannot be read, is not JSON, is not an object or holds a
//      value that is not a string is ignored whole, with one log line. Reading never blocks.
//   2. The environment, for the known keys only: MOSSGATE_ followed by the key upper-cased, with
//      '.' and '-' written as '_' ("activity.url" -> MOSSGATE_ACTIVITY_URL). Empty variables
//      are ignored.
//   3. The command line: "--set key=value", as often as needed; the last one for a key wins.
// Other arguments are left alone for the caller. Usage, in main():
//   LoadSettings(settings, argc, argv, KNOWN_SETTING_KEYS, log);
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace engine {

void LoadSettings(Settings& settings, int argc, char** argv, std::span<const std::string_view> knownKeys,
                  Log& log);

// The environment variable that sets key: "activity.url" -> "MOSSGATE_ACTIVITY_URL".
std::string SettingEnvironmentName(std::string_view key);

}  // namespace engine
