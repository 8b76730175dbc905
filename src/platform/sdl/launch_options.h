// The command line of the mossgate executable, as far as the desktop backend reads it.
//
//   mossgate [--scene NAME] [--size WxH]                       a window (540 x 960 by default)
//   mossgate --screenshot FILE --scene NAME [--seconds T] [--size WxH] [--script S]
//
//   platform::LaunchOptions launch;
//   std::string error;
//   if (!platform::ParseLaunchOptions(argc, argv, launch, error)) { puts(error); return 2; }
//
// Only these flags are read; others (--headless, --set, --config, ...) are left to their
// own readers.
#pragma once
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// Registers the game's scenes (and anything else the game needs) on a fresh engine.
using GameSetup = std::function<void(engine::Engine&)>;

struct DesktopOptions {
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;
  int width = DEFAULT_WIDTH;    // window size in screen points; the drawable may hold more pixels
  int height = DEFAULT_HEIGHT;
  std::string title = "Mossgate";
  std::string scene;            // loaded before the first frame; empty: the caller's default
};

struct ScreenshotOptions {
  static constexpr double DEFAULT_SECONDS = 2.0;
  static constexpr int DEFAULT_WIDTH = 1080;
  static constexpr int DEFAULT_HEIGHT = 1920;
  std::string file;             // PNG to write
  std::string scene;
  double seconds = DEFAULT_SECONDS;  // simulated time before the shot, in 1/60 s frames
  int width = DEFAULT_WIDTH;    // pixels
  int height = DEFAULT_HEIGHT;
  std::string script;           // inputs to replay first; empty: none
};

struct LaunchOptions {
  static constexpr int MAX_SIDE = 8192;          // pixels or points, either way of --size
  static constexpr double MAX_SECONDS = 3600;    // of --seconds

  bool screenshotMode = false;  // --screenshot given: render offscreen, write, quit
  DesktopOptions desktop;
  ScreenshotOptions screenshot;
};

// False with a one-line reason (and the usage) for a missing or bad value.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options, std::string& error);

std::string LaunchUsage();

}  // namespace platform
