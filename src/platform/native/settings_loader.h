// LoadSettings: fills Settings on desktop at start-up. Sources, each overriding the one before:
//   1. A config file: the one the command line names (--config FILE), else
//      $XDG_CONFIG_HOME/<product folder>/settings.json (fallback ~/.config/<product folder>/...).
//      A flat JSON object of strings: {"activity.url": "https://..."}. Without a named file a
//      missing file is normal; otherwise a file that is not a regular file of at most 64 KiB
//      (a folder, a FIFO, a device), cannot be read, is not JSON, is not an object or holds a
//      value that is not a string is ignored whole, with one log line. Reading never blocks.
//      A key that is not one of `knownKeys` is ignored with one log line naming it (so is one
//      given with --set).
//   2. The environment, for the known keys only: the product's prefix followed by the key
//      upper-cased, with '.' and '-' written as '_' ("activity.url" -> MOSSGATE_ACTIVITY_URL).
//      Empty variables are ignored.
//   3. The command line's assignments (--set key=value), in order; the last one for a key wins.
// The app parses the command line; this reads the file and the environment. Usage:
//   LoadSettings(engine.settings(), sources, Product::IDENTITY, ServiceSettings::KEYS, engine.log());
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/settings.h"
#include "platform/native/product_identity.h"

namespace engine {

// What the command line says about settings.
struct SettingsSources {
  std::optional<std::filesystem::path> configFile;                 // none: the default file
  std::vector<std::pair<std::string, std::string>> assignments;    // key, value; in order
};

void LoadSettings(Settings& settings, const SettingsSources& sources, const ProductIdentity& product,
                  std::span<const std::string_view> knownKeys, Log& log);

// The environment variable that sets key: ("MOSSGATE_", "activity.url") -> "MOSSGATE_ACTIVITY_URL".
std::string SettingEnvironmentName(std::string_view prefix, std::string_view key);

}  // namespace engine
