// Pictures of the game without a display: the headless harness (fixed 1/60 s clock, scripted
// fingers) plus the real GL renderer through SDL's offscreen driver (EGL on Mesa) into a
// multisampled target of the screen's size.
//
//   // the --screenshot mode:
//   int exitCode = platform::RunScreenshot(options, [](engine::Engine& e) { RegisterGame(e); });
//   // tests: drive a HeadlessDriver (its screen is the picture's size), then
//   platform::Screenshot shot = platform::CaptureFrame(driver);   // draws one more frame
//   if (shot.status == platform::Screenshot::Status::NoOffscreenGl) GTEST_SKIP() << shot.error;
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "platform/sdl/launch_options.h"
#include "render/render_stats.h"

namespace platform {

struct Screenshot {
  // PNG encoding would otherwise cost more than drawing the frame.
  static constexpr int PNG_COMPRESSION_LEVEL = 2;

  enum class Status { Ok, NoOffscreenGl, UnknownScene, BadScript, WriteFailed };
  Status status = Status::Ok;
  std::string error;  // one line when status is not OK
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first: pixel (x, y) is the screen point (x, y)
  render::RenderStats stats;       // of the frame shot

  // Transparent black outside the picture.
  std::array<std::uint8_t, 4> PixelAt(int x, int y) const;
};

// Ticks the driver once more with the GL renderer drawing offscreen, and reads the frame.
Screenshot CaptureFrame(HeadlessDriver& driver);
// Writes the PNG (light compression: encoding would otherwise cost more than drawing).
bool WritePng(const std::string& file, const Screenshot& shot, std::string& error);
// The --screenshot mode: scene, script, then the seconds, the frame, the PNG. One line on
// failure; returns the process exit code.
int RunScreenshot(const ScreenshotOptions& options, const GameSetup& setup);

}  // namespace platform
