// The command line of the mossgate executable, declared in one place: every option, its limits
// and its help text. `mossgate --help` prints the whole of it.
//
//   CommandLineResult parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
//   if (!parsed.run) return parsed.exitCode;   // --help or --version (0), or a bad line (2)
//   if (parsed.run->mode == CommandLine::Mode::Headless) ...
#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/native/settings_loader.h"

struct CommandLine {
  static constexpr int LAST_LEVEL = 30;        // of --level: the levels that can be played
  static constexpr int MAX_SIDE = 8192;        // of either side of --size
  static constexpr double MAX_SECONDS = 3600;  // of --seconds
  static constexpr double HEADLESS_SECONDS = 1;    // a headless run without a script
  static constexpr double SCREENSHOT_SECONDS = 2;  // before the screenshot

  enum class Mode { Window, Headless, Screenshot };
  struct Size {
    int width = 0;
    int height = 0;
  };

  Mode mode = Mode::Window;
  std::string scene;                  // the first scene; empty: the game's own first scene
  int level = 0;                      // the level the level scene plays; 0: the game's default
  std::optional<double> seconds;      // simulated seconds (headless, screenshot); none: the mode's default
  std::optional<Size> size;           // window points or screen pixels; none: the mode's default
  std::string playCode;               // a level code to open after the splash; empty: none
  std::string script;                 // inputs to replay (headless, screenshot); empty: none
  std::string screenshotFile;         // the PNG the screenshot mode writes
  std::string preferencesFolder;      // empty: the mode's default store
  engine::SettingsSources settings;   // --config and --set
};

struct CommandLineResult {
  std::optional<CommandLine> run;  // nothing: exit at once with exitCode
  int exitCode = 0;
};

// Help and version go to `out`; a bad line gets one message and a pointer to --help on
// `errors`, and exit status 2.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);
