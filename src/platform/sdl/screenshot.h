// Pictures of a scene without a display: SDL's offscreen driver (EGL on Mesa), a fixed 1/60 s
// clock, the real GL renderer into a multisampled offscreen target, then a PNG.
//
//   platform::ScreenshotOptions shot; shot.file = "lobby.png"; shot.scene = "Lobby";
//   int status = platform::RunScreenshot(shot, {}, RegisterGame);      // the --screenshot mode
//   platform::Screenshot s = platform::CaptureScreenshot(shot, {}, RegisterGame);  // tests
//   if (s.status == platform::Screenshot::Status::NO_OFFSCREEN_GL) GTEST_SKIP() << s.error;
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/launch_options.h"
#include "render/render_stats.h"

namespace platform {

struct ScreenshotHooks {
  // Feeds the --script file to the engine (e.g. as an input stage); false with a reason when
  // the file is bad. Without one, a script is refused.
  std::function<bool(engine::Engine&, const std::string& path, std::string& error)> loadScript;
  // Runs after the shot, before the engine goes: tests read positions of scene objects here.
  std::function<void(engine::Engine&)> inspect;
};

struct Screenshot {
  enum class Status { OK, NO_OFFSCREEN_GL, UNKNOWN_SCENE, BAD_SCRIPT, WRITE_FAILED };
  Status status = Status::OK;
  std::string error;  // one line when status is not OK
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first: pixel (x, y) is the screen point (x, y)
  render::RenderStats stats;       // of the frame shot

  std::array<std::uint8_t, 4> PixelAt(int x, int y) const;
};

Screenshot CaptureScreenshot(const ScreenshotOptions& options, engine::EngineOptions engineOptions,
                             const GameSetup& setup, const ScreenshotHooks& hooks = {});
// Writes the PNG (fast, light compression); false with a reason.
bool WritePng(const std::string& file, const Screenshot& shot, std::string& error);
// The --screenshot mode: capture, write, one line on failure. Returns the process exit code.
int RunScreenshot(const ScreenshotOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup,
                  const ScreenshotHooks& hooks = {});

}  // namespace platform
