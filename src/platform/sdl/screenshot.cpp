#include "platform/sdl/screenshot.h"

#include <stb_image_write.h>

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
  std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Screenshot CaptureFrame(engine::Engine& engine) {
  const engine::Screen& screen = engine.screen();
  std::string error;
  auto gl = OffscreenContext::Create(error);
  if (!gl) return Failed(Screenshot::Status::NoOffscreenGl, error);
  render::OffscreenTarget target(screen.width, screen.height);
  if (!target.IsComplete()) return Failed(Screenshot::Status::NoOffscreenGl, "offscreen framebuffer incomplete");

  render::GlRenderer renderer;
  target.Bind();
  engine.SetRenderer(&renderer);
  engine.Tick();
  engine.SetRenderer(nullptr);

  Screenshot shot;
  shot.width = screen.width;
  shot.height = screen.height;
  shot.stats = renderer.Stats();
  target.ReadPixels(shot.rgba);
  return shot;
}

bool WritePng(const std::string& file, const Screenshot& shot, std::string& error) {
  stbi_write_png_compression_level = Screenshot::PNG_COMPRESSION_LEVEL;
  stbi_flip_vertically_on_write(1);  // GL rows run bottom to top, PNG rows top to bottom
  int ok = stbi_write_png(file.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4);
  stbi_flip_vertically_on_write(0);
  if (!ok) error = "cannot write " + file;
  return ok != 0;
}

}  // namespace platform
