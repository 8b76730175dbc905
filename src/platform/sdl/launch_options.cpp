#include "platform/sdl/launch_options.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool ParseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  std::string w(text.substr(0, x)), h(text.substr(x + 1));
  char* end = nullptr;
  long wv = std::strtol(w.c_str(), &end, 10);
  if (w.empty() || *end) return false;
  long hv = std::strtol(h.c_str(), &end, 10);
  if (h.empty() || *end) return false;
  static constexpr long MAX_SIDE = 8192;
  if (wv <= 0 || hv <= 0 || wv > MAX_SIDE || hv > MAX_SIDE) return false;
  width = static_cast<int>(wv);
  height = static_cast<int>(hv);
  return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end || !(v >= 0) || v > 3600) return false;
  seconds = v;
  return true;
}

}  // namespace

std::string LaunchUsage() {
  return "usage: mossgate [--scene NAME] [--size WxH]\n"
         "       mossgate --screenshot FILE --scene NAME [--seconds T] [--size WxH] [--script S]\n"
         "       mossgate --headless ...";
}

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error) {
  options = {};
  std::string scene;
  bool sizeGiven = false, secondsGiven = false, scriptGiven = false;
  int width = 0, height = 0;
  auto fail = [&](const std::string& why) {
    error = "mossgate: " + why + "\n" + LaunchUsage();
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--headless") {
      options.mode = LaunchOptions::Mode::HEADLESS;
      options.headlessArguments.assign(argv + i + 1, argv + argc);
      return true;
    }
    bool takesValue = arg == "--screenshot" || arg == "--scene" || arg == "--seconds" || arg == "--size" ||
                      arg == "--script" || arg == "--set" || arg == "--config";
    if (!takesValue) return fail("unknown option \"" + std::string(arg) + "\"");
    if (i + 1 >= argc) return fail(std::string(arg) + " needs a value");
    std::string value = argv[++i];
    if (arg == "--screenshot") {
      options.mode = LaunchOptions::Mode::SCREENSHOT;
      options.screenshot.file = value;
    } else if (arg == "--scene") {
      scene = value;
    } else if (arg == "--seconds") {
      if (!ParseSeconds(value, options.screenshot.seconds)) return fail("bad --seconds \"" + value + "\"");
      secondsGiven = true;
    } else if (arg == "--size") {
      if (!ParseSize(value, width, height)) return fail("bad --size \"" + value + "\" (want WxH, e.g. 1080x1920)");
      sizeGiven = true;
    } else if (arg == "--script") {
      options.screenshot.script = value;
      scriptGiven = true;
    }
  }
  if (options.mode == LaunchOptions::Mode::SCREENSHOT) {
    if (options.screenshot.file.empty()) return fail("--screenshot needs a file name");
    if (scene.empty()) return fail("--screenshot needs --scene NAME");
    options.screenshot.scene = scene;
    if (sizeGiven) {
      options.screenshot.width = width;
      options.screenshot.height = height;
    }
    return true;
  }
  if (secondsGiven || scriptGiven) return fail("--seconds and --script go with --screenshot");
  options.desktop.scene = scene;
  if (sizeGiven) {
    options.desktop.width = width;
    options.desktop.height = height;
  }
  return true;
}

}  // namespace platform
