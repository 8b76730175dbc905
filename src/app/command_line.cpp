/*
 * Turns argv into a CommandLine through a CLI11 parser: each option writes to a field or to a
 * local variable, and its validator judges the raw text while parsing. Rules between options come
 * next, inside the same try block, so a broken rule is reported the same way as a malformed value.
 * Only after that are the texts of --size and --set split into their parts, which relies on the
 * validators having accepted them. The result carries a run only when all of this succeeded;
 * otherwise it carries just an exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/product.h"
#include "game/level/level_code.h"

namespace {

// The whole text must be a number: from_chars stops at the first character it can't use, so
// "1080px" leaves stop short of end and is refused, as are an empty text and a number too big for
// int. A side outside the range is still written before false is returned, so the caller must not
// use it then.
bool ParseSide(std::string_view text, int& side) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, side);
  return error == std::errc() && stop == end && side >= 1 && side <= CommandLine::MAX_SIDE;
}

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "1x2x3" leaves "2x3" for the
// height, which ParseSide refuses. The width may already be set when the height fails, so size
// counts only when this returns true.
bool ParseSize(std::string_view text, CommandLine::Size& size) {
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && ParseSide(text.substr(0, x), size.width) &&
         ParseSide(text.substr(x + 1), size.height);
}

// The validators return CLI11's error text: empty when the value is good.
const CLI::Validator SIZE_CHECK(
    [](const std::string& text) {
      // Filled only to test the text; ParseCommandLine parses it again into the result.
      CommandLine::Size size;
      return ParseSize(text, size) ? std::string()
                                   : "want WIDTHxHEIGHT, each from 1 to " + std::to_string(CommandLine::MAX_SIDE) +
                                         ", e.g. 1080x1920; got \"" + text + "\"";
    },
    "");

const CLI::Validator SECONDS_CHECK(
    [](const std::string& text) {
      char* end = nullptr;
      const double seconds = std::strtod(text.c_str(), &end);
      // For an empty text strtod returns 0 with end on the terminating zero, so without the first
      // test it would pass as 0 seconds. Text left over after the number, as in "2s", fails the
      // second. strtod also reads "inf" and "nan", hence isfinite.
      const bool good = !text.empty() && *end == '\0' && std::isfinite(seconds) && seconds >= 0 &&
                        seconds <= CommandLine::MAX_SECONDS;
      return good ? std::string()
                  : "want seconds from 0 to " + std::to_string(static_cast<int>(CommandLine::MAX_SECONDS)) +
                        "; got \"" + text + "\"";
    },
    "");

const CLI::Validator ASSIGNMENT_CHECK(
    [](const std::string& text) {
      const std::size_t equals = text.find('=');
      // A key is required but a value is not: "=x" is refused, while "key=" passes and sets an
      // empty value.
      return equals != std::string::npos && equals > 0 ? std::string()
                                                       : "want key=value; got \"" + text + "\"";
    },
    "");

const CLI::Validator CODE_CHECK(
    [](const std::string& text) {
      // Decoding serves only to find a problem here; the option keeps the code as text, and it is
      // decoded again when the level is opened.
      const std::string problem = LevelCode::Decode(text).problem;
      return problem.empty() ? std::string() : "\"" + text + "\": " + problem;
    },
    "");

const char* const DESCRIPTION = "Mossgate, a calm touch-screen path puzzle.";

const char* const USAGE =
    "\nUsage:\n"
    "  mossgate [--scene NAME] [--level N] [--size WxH]      the game in a window; the mouse is a finger\n"
    "  mossgate --play CODE                                  a level a player made, after the splash\n"
    "  mossgate --headless [--script FILE] [--scene NAME]    no window: JSON state lines on stdout\n"
    "  mossgate --screenshot FILE [--scene NAME] [--seconds T] [--size WxH] [--script FILE]\n"
    "                                                        one frame drawn offscreen into a PNG\n"
    "  Settings (--config, --set) and --preferences go with any of them.\n";

// CLI11's layout, with the three ways to run in place of its one-line usage.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override { return USAGE; }
};

// Plain text with no link to the code that handles scenes and keys, so a change there has to be
// repeated here by hand.
const char* const EXAMPLES =
    "Examples:\n"
    "  mossgate --level 7                         play level 7 in a window\n"
    "  mossgate --play 4K2W8QH3MT                 play the level of a code\n"
    "  mossgate --screenshot shot.png --scene Showcase --seconds 2 --size 540x960\n"
    "  mossgate --headless --script replay.jsonl  replay inputs, print the state as JSON lines\n"
    "  mossgate --set activity.url=https://activity.example --config my-settings.json\n"
    "\n"
    "Scenes: Splash (the first), Lobby, LevelSelector, Level, Workshop, Showcase, Sandbox.\n"
    "\n"
    "Keys, in the window and in the browser:\n"
    "  everywhere              F full screen; Escape back (a panel closes, a level leaves)\n"
    "  lobby                   Enter or Space starts\n"
    "  level selector          Up, Down walk the levels; Left, Right turn the pages; Enter or\n"
    "                          Space starts the level marked\n"
    "  level                   Left or A, Right or D turn the board; R restarts; H shows a hint;\n"
    "                          Tab, Shift+Tab select the next, previous piece as a press does\n"
    "  a piece selected        arrows move it a cell (Up: up-right on screen); Q, E turn it;\n"
    "                          Enter or Space sets it down; Escape sets it down and lets go;\n"
    "                          Delete or Backspace sends it home\n"
    "  level won               Escape shows the win panel; Enter or Space moves on\n"
    "\n"
    "Exit status: 0, 1 when the run failed, 2 for a bad command line.";

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
  CommandLine line;
  bool headless = false;
  std::string size;
  std::vector<std::string> assignments;
  std::string configFile;

  CLI::App app(DESCRIPTION, std::string(Product::IDENTITY.command));
  app.set_version_flag("--version", std::string(Product::IDENTITY.command) + " " + std::string(Product::VERSION),
                       "Print the version and exit");
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.footer(EXAMPLES);
  auto formatter = std::make_shared<HelpFormatter>();
  formatter->column_width(22);
  app.formatter(formatter);

  // type_name names the value in error messages, option_text in the help.
  auto value = [](CLI::Option* option, const char* name) {
    // Returns the option so that a check can be chained onto the call.
    return option->type_name(name)->option_text(name);
  };
  app.add_flag("--headless", headless, "Run without a window on a fixed 1/60 s clock");
  // The pointer is kept because count() tells whether the option was given, which the file name
  // alone can't: an empty name looks the same as none.
  auto* screenshotOption = value(app.add_option("--screenshot", line.screenshotFile,
                                                "Write a PNG of the frame at --seconds (default 2), then quit"),
                                 "FILE");
  value(app.add_option("--scene", line.scene, "The first scene (default: Splash; Level with --level)"), "NAME");
  // The range starts at 1, so a level of 0 after parsing means the option was absent. The help
  // texts here and below spell their limits out, so they must change along with the constants.
  value(app.add_option("--level", line.level, "The level the level scene plays, 1 to 30; starts there"), "N")
      ->check(CLI::Range(1, CommandLine::LAST_LEVEL));
  auto* playOption = value(app.add_option("--play", line.playCode,
                                          "A level code a player made or shared: the splash, then that\n"
                                          "level; back leads to the lobby"),
                           "CODE")
                         ->check(CODE_CHECK);
  value(app.add_option("--size", size,
                       "Window size in points (default 540x960), or the screen in pixels\n"
                       "headless and for screenshots (default 1080x1920); sides up to 8192"),
        "WxH")
      ->check(SIZE_CHECK);
  // The target is an optional that stays empty without the option, so a given 0 differs from no
  // value and each mode can apply its own default.
  auto* secondsOption = value(app.add_option("--seconds", line.seconds,
                                             "Game clock, 0 to 3600, at the screenshot (default 2) or at the\n"
                                             "end of a headless run without a script (default 1). It counts\n"
                                             "from the start, SCRIPT TIME INCLUDED: a script running past T\n"
                                             "is shot at its end"),
                              "T")
                            ->check(SECONDS_CHECK);
  auto* scriptOption =
      value(app.add_option("--script", line.script,
                           "JSON lines of timed inputs, run first (headless, screenshot);\n"
                           "the format is in README.md"),
            "FILE");
  value(app.add_option("--preferences", line.preferencesFolder,
                       "Keep progress in DIR (default: in memory headless and for\n"
                       "screenshots, else $XDG_DATA_HOME/mossgate)"),
        "DIR");
  auto* configOption = value(app.add_option("--config", configFile,
                                            "Settings file (default $XDG_CONFIG_HOME/mossgate/settings.json)"),
                             "FILE");
  // An option that fills a vector would otherwise go on taking the arguments after its first
  // value. This way each --set takes exactly one, and repeating it adds to the list in order.
  value(app.add_option("--set", assignments, "A setting, over the file and the environment; repeatable"),
        "KEY=VALUE")
      ->allow_extra_args(false)
      ->check(ASSIGNMENT_CHECK);

  // Starts as no run and exit code 0, which is just what help and version return.
  CommandLineResult result;
  try {
    app.parse(argc, argv);
    const bool screenshot = screenshotOption->count() > 0;
    if (playOption->count() > 0 && line.level > 0) throw CLI::ValidationError("--play and --level exclude each other");
    if (headless && screenshot) throw CLI::ValidationError("--headless and --screenshot exclude each other");
    // Only headless refuses the pair; a screenshot may have both, since its time includes the
    // script's.
    if (headless && secondsOption->count() > 0 && scriptOption->count() > 0) {
      throw CLI::ValidationError("--seconds with --script needs --screenshot: a headless script ends with its last line");
    }
    if (!headless && !screenshot) {
      for (const CLI::Option* option : {secondsOption, scriptOption}) {
        if (option->count() > 0) {
          // get_name puts the option at fault into the message, as in "--seconds needs --headless
          // or --screenshot".
          throw CLI::ValidationError(option->get_name() + " needs --headless or --screenshot");
        }
      }
    }
    // The two flags can't both be true here, so the order of the tests doesn't matter.
    line.mode = headless ? CommandLine::Mode::Headless : screenshot ? CommandLine::Mode::Screenshot : CommandLine::Mode::Window;
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports help and version by exceptions derived from ParseError. Their handlers must
    // stand before the general one, or both requests would end as errors with status 2.
    out << app.help();
    return result;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return result;
  } catch (const CLI::ParseError& error) {
    errors << Product::IDENTITY.command << ": " << error.what() << "\nRun '" << Product::IDENTITY.command
           << " --help' for every option.\n";
    result.exitCode = 2;
    return result;
  }

  // The result can be ignored because SIZE_CHECK has accepted this same text. The size is created
  // only when one was given, so an empty optional still means the mode's default.
  if (!size.empty()) ParseSize(size, line.size.emplace());
  // Left untouched without --config, so the loader can tell that no file was named.
  if (configOption->count() > 0) line.settings.configFile = configFile;
  for (const std::string& assignment : assignments) {
    // Cuts at the first equals sign, so a value may contain more of them: "a=b=c" gives the key
    // "a" and the value "b=c". ASSIGNMENT_CHECK guarantees that there is one.
    const std::size_t equals = assignment.find('=');
    line.settings.assignments.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  result.run = std::move(line);
  return result;
}
