/*
 * Applies the settings in three passes, file, environment, then command line, so a key set twice
 * keeps the value from the later pass. The file and the assignments go through the shared
 * settings-text helpers, which are handed `knownKeys`; the environment pass walks that list itself
 * and calls `Set` directly. A problem with the file costs one warning, and the other two passes
 * still run.
 */
#include "platform/native/settings_loader.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/native/regular_file.h"
#include "platform/native/xdg_folder.h"
#include "platform/shared/settings_text.h"

namespace engine {

namespace {

// Sets every known value of the file, or nothing; returns the problem, empty when there is none.
std::string LoadFile(const std::filesystem::path& file, Settings& settings, std::span<const std::string_view> knownKeys,
                     Log& log) {
  static constexpr std::size_t MAX_BYTES = 64 * 1024;  // a few addresses; anything bigger is not ours
  const FileRead read = ReadRegularFile(file, MAX_BYTES);
  if (!read.problem.empty()) {
    return read.problem;
  }
  return platform::ApplySettingsText(read.text, settings, knownKeys, log, file.string());
}

}  // namespace

std::string SettingEnvironmentName(std::string_view prefix, std::string_view key) {
  std::string name(prefix);
  for (const char c : key) {
    const bool separator = c == '.' || c == '-';
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold.
    name.push_back(separator ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return name;
}

void LoadSettings(Settings& settings, const SettingsSources& sources, const ProductIdentity& product,
                  std::span<const std::string_view> knownKeys, Log& log) {
  const std::filesystem::path file =
      sources.configFile.value_or(XdgFolder("XDG_CONFIG_HOME", ".config") / product.folder / "settings.json");
  std::error_code ignored;
  // A file named by the caller skips the existence test, so a wrong path is reported by LoadFile
  // instead of passing silently. The error_code overload returns false on failure where the other
  // would throw.
  if (sources.configFile || std::filesystem::exists(file, ignored)) {
    const std::string problem = LoadFile(file, settings, knownKeys, log);
    if (!problem.empty()) {
      log.Warning("Settings file " + file.string() + " ignored: " + problem);
    }
  }

  for (const std::string_view key : knownKeys) {
    const char* value = std::getenv(SettingEnvironmentName(product.environmentPrefix, key).c_str());
    if (value != nullptr && value[0] != '\0') {
      settings.Set(std::string(key), value);
    }
  }

  for (const auto& [key, value] : sources.assignments) {
    platform::ApplySetting(settings, key, value, knownKeys, log, "--set");
  }
}

}  // namespace engine
