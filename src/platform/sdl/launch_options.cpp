/*
 * Turns the command line into options for a window or a screenshot in one pass over the arguments.
 * A known flag takes the next word as its value, and the small parsers accept that word only if it
 * is a number to its last character. Checks that depend on several flags wait until the loop ends,
 * so flags may come in any order.
 */
#include "platform/sdl/launch_options.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool ParsePositive(const std::string& text, long max, int& value) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // Trailing text such as "12a" leaves *end non-zero. A number too big for long comes back as
  // LONG_MAX and fails the max test.
  if (text.empty() || *end || v <= 0 || v > max) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  // "1080x1920" splits at index 4 into 1080 and 1920. Only the first x splits, so "10x20x30" fails
  // on "20x30".
  return ParsePositive(std::string(text.substr(0, x)), LaunchOptions::MAX_SIDE, width) &&
         ParsePositive(std::string(text.substr(x + 1)), LaunchOptions::MAX_SIDE, height);
}

bool ParseSeconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // Written as !(v >= 0) so that NaN is refused too; infinity fails the upper bound.
  if (text.empty() || *end || !(v >= 0) || v > LaunchOptions::MAX_SECONDS) return false;
  seconds = v;
  return true;
}

}  // namespace

std::string LaunchUsage() {
  return "usage: mossgate [--scene NAME] [--size WxH]\n"
         "       mossgate --screenshot FILE --scene NAME [--seconds T] [--size WxH] [--script S]";
}

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
  options = {};
  bool sizeGiven = false;
  int width = 0, height = 0;
  auto fail = [&](const std::string& why) {
    error = "mossgate: " + why + "\n" + LaunchUsage();
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool ours = arg == "--screenshot" || arg == "--scene" || arg == "--seconds" || arg == "--size" || arg == "--script";
    // Foreign flags and their values are passed over one word at a time.
    if (!ours) continue;
    if (i + 1 >= argc) return fail(std::string(arg) + " needs a value");
    std::string value = argv[++i];
    if (arg == "--screenshot") {
      options.screenshotMode = true;
      options.screenshot.file = value;
    } else if (arg == "--scene") {
      options.desktop.scene = options.screenshot.scene = value;
    } else if (arg == "--seconds") {
      if (!ParseSeconds(value, options.screenshot.seconds)) return fail("bad --seconds \"" + value + "\"");
    } else if (arg == "--size") {
      if (!ParseSize(value, width, height)) return fail("bad --size \"" + value + "\" (want WxH, e.g. 1080x1920)");
      sizeGiven = true;
    } else {
      options.screenshot.script = value;
    }
  }
  if (options.screenshotMode && options.screenshot.scene.empty()) return fail("--screenshot needs --scene NAME");
  // The two modes have different default sizes, so both are overwritten only when a size was
  // given.
  if (sizeGiven) {
    options.desktop.width = options.screenshot.width = width;
    options.desktop.height = options.screenshot.height = height;
  }
  return true;
}

}  // namespace platform
