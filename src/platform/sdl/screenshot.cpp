#include "platform/sdl/screenshot.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_gl_window.h"
#include "platform/sdl/sdl_video.h"
#include "render/gl_renderer.h"
#include "render/offscreen_target.h"

namespace platform {

namespace {

// PNG encoding would otherwise cost more than rendering the frame.
constexpr int PNG_COMPRESSION_LEVEL = 2;

Screenshot Failed(Screenshot::Status status, std::string error) {
  Screenshot shot;
  shot.status = status;
  shot.error = std::move(error);
  return shot;
}

}  // namespace

std::array<std::uint8_t, 4> Screenshot::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Screenshot CaptureScreenshot(const ScreenshotOptions& options, engine::EngineOptions engineOptions,
                             const GameSetup& setup, const ScreenshotHooks& hooks) {
  std::string error;
  auto video = SdlVideo::Start(SdlVideo::Target::OFFSCREEN, error);
  if (!video) return Failed(Screenshot::Status::NO_OFFSCREEN_GL, "no offscreen video: " + error);
  // The window only carries the context: the picture goes to a target of the exact size.
  SdlGlWindow::Options windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.visible = false;
  windowOptions.resizable = false;
  windowOptions.samples = 0;
  windowOptions.vsync = false;
  auto window = SdlGlWindow::Create(windowOptions, error);
  if (!window) return Failed(Screenshot::Status::NO_OFFSCREEN_GL, "no offscreen GLES 3 context: " + error);
  render::OffscreenTarget target(options.width, options.height);
  if (!target.IsComplete()) return Failed(Screenshot::Status::NO_OFFSCREEN_GL, "offscreen framebuffer incomplete");

  engineOptions.clock = std::make_unique<engine::FixedStepClock>();
  engineOptions.screen.width = options.width;
  engineOptions.screen.height = options.height;
  engine::Engine engine(std::move(engineOptions));
  if (setup) setup(engine);
  if (!engine.HasScene(options.scene)) {
    return Failed(Screenshot::Status::UNKNOWN_SCENE, "no scene named \"" + options.scene + "\"");
  }
  engine.LoadScene(options.scene);
  if (!options.script.empty()) {
    if (!hooks.loadScript) return Failed(Screenshot::Status::BAD_SCRIPT, "--script is not supported by this build");
    if (!hooks.loadScript(engine, options.script, error)) return Failed(Screenshot::Status::BAD_SCRIPT, error);
  }

  // Only the frame shot is drawn: the frames before it change nothing a picture keeps.
  render::GlRenderer renderer;
  long frames = std::max(1L, std::lround(options.seconds / engine::FixedStepClock::DEFAULT_STEP));
  for (long i = 1; i < frames; ++i) engine.Tick();
  target.Bind();
  engine.SetRenderer(&renderer);
  engine.Tick();
  engine.SetRenderer(nullptr);

  Screenshot shot;
  shot.width = options.width;
  shot.height = options.height;
  shot.stats = renderer.Stats();
  target.ReadPixels(shot.rgba);
  if (hooks.inspect) hooks.inspect(engine);
  return shot;
}

bool WritePng(const std::string& file, const Screenshot& shot, std::string& error) {
  stbi_write_png_compression_level = PNG_COMPRESSION_LEVEL;
  stbi_flip_vertically_on_write(1);  // GL rows run bottom to top, PNG rows top to bottom
  int ok = stbi_write_png(file.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4);
  stbi_flip_vertically_on_write(0);
  if (!ok) error = "cannot write " + file;
  return ok != 0;
}

int RunScreenshot(const ScreenshotOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup,
                  const ScreenshotHooks& hooks) {
  Screenshot shot = CaptureScreenshot(options, std::move(engineOptions), setup, hooks);
  std::string error = shot.error;
  if (shot.status == Screenshot::Status::OK && !WritePng(options.file, shot, error)) {
    shot.status = Screenshot::Status::WRITE_FAILED;
  }
  if (shot.status != Screenshot::Status::OK) {
    std::fprintf(stderr, "mossgate: screenshot failed: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform
