#include "platform/native/settings_loader.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
#include "platform/native/regular_file.h"
#include "platform/native/xdg_folder.h"

namespace engine {

namespace {

struct CommandLine {
  std::optional<std::filesystem::path> configFile;
  std::vector<std::pair<std::string, std::string>> assignments;  // from --set, in order
};

CommandLine ParseCommandLine(int argc, char** argv, Log& log) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument != "--config" && argument != "--set") {
      continue;
    }
    if (i + 1 == argc) {
      log.Warning(std::string(argument) + " needs a value; ignored");
      break;
    }
    const std::string_view value = argv[++i];
    if (argument == "--config") {
      line.configFile = value;
      continue;
    }
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      log.Warning("--set needs key=value, got \"" + std::string(value) + "\"; ignored");
      continue;
    }
    line.assignments.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  }
  return line;
}

// Sets every value of the file, or nothing; returns the problem, empty when there is none.
std::string LoadFile(const std::filesystem::path& file, Settings& settings) {
  static constexpr std::size_t MAX_BYTES = 64 * 1024;  // a few addresses; anything bigger is not ours
  const FileRead read = ReadRegularFile(file, MAX_BYTES);
  if (!read.problem.empty()) {
    return read.problem;
  }
  nlohmann::json document;
  if (std::string problem = ParseObject(read.text, document); !problem.empty()) {
    return problem;
  }
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      return "the value of \"" + key + "\" is not a string";
    }
  }
  for (const auto& [key, value] : document.items()) {
    settings.Set(key, value.get<std::string>());
  }
  return "";
}

}  // namespace

std::string SettingEnvironmentName(std::string_view key) {
  std::string name = "MOSSGATE_";
  for (const char c : key) {
    const bool separator = c == '.' || c == '-';
    name.push_back(separator ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return name;
}

void LoadSettings(Settings& settings, int argc, char** argv, std::span<const std::string_view> knownKeys,
                  Log& log) {
  const CommandLine line = ParseCommandLine(argc, argv, log);

  const std::filesystem::path file =
      line.configFile.value_or(XdgFolder("XDG_CONFIG_HOME", ".config") / "mossgate" / "settings.json");
  std::error_code ignored;
  if (line.configFile || std::filesystem::exists(file, ignored)) {
    const std::string problem = LoadFile(file, settings);
    if (!problem.empty()) {
      log.Warning("Settings file " + file.string() + " ignored: " + problem);
    }
  }

  for (const std::string_view key : knownKeys) {
    const char* value = std::getenv(SettingEnvironmentName(key).c_str());
    if (value != nullptr && value[0] != '\0') {
      settings.Set(std::string(key), value);
    }
  }

  for (const auto& [key, value] : line.assignments) {
    settings.Set(key, value);
  }
}

}  // namespace engine
