/*
 * Draws one engine frame into an offscreen target and can save the pixels as a PNG. CaptureFrame
 * lends the engine a temporary renderer for a single tick, then copies the result into a
 * Screenshot that needs no GL. Rows stay in GL order, bottom first, until WritePng flips them.
 */
#include "platform/sdl/screenshot.h"

#include <png.h>

#include <cstring>

#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/offscreen_target.h"

namespace platform {

namespace {

Screenshot Failed(Screenshot::Status status, std::string error) {
  Screenshot shot;
  shot.status = status;
  shot.error = std::move(error);
  return shot;
}

}  // namespace

std::array<std::uint8_t, 4> Screenshot::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Four bytes per pixel, row by row: with a width of 1080, (3, 2) starts at (2 * 1080 + 3) * 4 =
  // 8652. The casts come before the multiplication so that it is done in size_t.
  std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Screenshot CaptureFrame(engine::Engine& engine) {
  const engine::Screen& screen = engine.screen();
  std::string error;
  // Declared before the target and the renderer so that the context is destroyed after them.
  auto gl = OffscreenContext::Create(error);
  if (!gl) return Failed(Screenshot::Status::NoOffscreenGl, error);
  render::OffscreenTarget target(screen.width, screen.height);
  if (!target.IsComplete()) return Failed(Screenshot::Status::NoOffscreenGl, "offscreen framebuffer incomplete");

  render::GlRenderer renderer;
  target.Bind();
  engine.SetRenderer(&renderer);
  engine.Tick();
  // The renderer is a local, so the engine must let go of it before this function returns.
  engine.SetRenderer(nullptr);

  Screenshot shot;
  shot.width = screen.width;
  shot.height = screen.height;
  shot.stats = renderer.Stats();
  target.ReadPixels(shot.rgba);
  return shot;
}

bool WritePng(const std::string& file, const Screenshot& shot, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(shot.width);
  image.height = static_cast<png_uint_32>(shot.height);
  image.format = PNG_FORMAT_RGBA;
  // Fastest compression: encoding would otherwise cost more than drawing the frame.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A negative stride reads the rows last to first: GL rows run bottom to top, PNG rows top
  // to bottom.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // The buffer pointer is still the start of the data; libpng finds the last row itself when the
  // stride is negative.
  const bool ok = png_image_write_to_file(&image, file.c_str(), 0, shot.rgba.data(), stride, nullptr) != 0;
  if (!ok) error = "cannot write " + file + ": " + image.message;
  png_image_free(&image);
  return ok;
}

}  // namespace platform
