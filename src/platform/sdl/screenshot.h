// Pictures of an engine without a display: the real GL renderer through SDL's offscreen driver
// (EGL on Mesa) draws one frame into a multisampled target of the engine's screen size. The
// engine may run on any clock; the app's screenshot mode drives it with the headless harness.
//
//   platform::Screenshot shot = platform::CaptureFrame(engine);   // ticks one more frame
//   if (shot.status == platform::Screenshot::Status::NoOffscreenGl) GTEST_SKIP() << shot.error;
//   platform::WritePng("shot.png", shot, error);
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "render/render_stats.h"

namespace platform {

struct Screenshot {
  enum class Status { Ok, NoOffscreenGl };
  Status status = Status::Ok;
  std::string error;  // one line when status is not OK
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first: pixel (x, y) is the screen point (x, y)
  render::RenderStats stats;       // of the frame shot

  // Transparent black outside the picture.
  std::array<std::uint8_t, 4> PixelAt(int x, int y) const;
};

// Ticks the engine once more with the GL renderer drawing offscreen, and reads the frame.
Screenshot CaptureFrame(engine::Engine& engine);
// Writes the PNG with libpng at its fastest compression (encoding would otherwise cost more
// than drawing); on failure, error says why.
bool WritePng(const std::string& file, const Screenshot& shot, std::string& error);

}  // namespace platform
