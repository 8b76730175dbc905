#include "platform/sdl/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/headless/script_runner.h"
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

Screenshot CaptureFrame(HeadlessDriver& driver) {
  engine::Engine& engine = driver.engine();
  const engine::Screen& screen = engine.screen();
  std::string error;
  auto gl = OffscreenContext::Create(error);
  if (!gl) return Failed(Screenshot::Status::NoOffscreenGl, error);
  render::OffscreenTarget target(screen.width, screen.height);
  if (!target.IsComplete()) return Failed(Screenshot::Status::NoOffscreenGl, "offscreen framebuffer incomplete");

  render::GlRenderer renderer;
  target.Bind();
  engine.SetRenderer(&renderer);
  driver.Frames(1);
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

int RunScreenshot(const ScreenshotOptions& options, const GameSetup& setup) {
  HeadlessOptions headless;
  headless.screen.width = options.width;
  headless.screen.height = options.height;
  headless.realHttp = false;  // a picture never talks to the network
  headless.echoLog = true;
  HeadlessDriver driver(std::move(headless));
  if (setup) setup(driver.engine());

  Screenshot shot;
  if (!driver.engine().HasScene(options.scene)) {
    shot = Failed(Screenshot::Status::UnknownScene, "no scene named \"" + options.scene + "\"");
  } else {
    driver.LoadScene(options.scene);
    if (!options.script.empty()) {
      std::ifstream script(options.script);
      std::ostringstream states;  // the picture is the output; state lines are dropped
      std::ostringstream errors;
      if (!script) {
        shot = Failed(Screenshot::Status::BadScript, "cannot read script " + options.script);
      } else if (RunScript(driver, script, states, errors) != 0) {
        std::string why = errors.str();
        while (!why.empty() && why.back() == '\n') why.pop_back();
        std::replace(why.begin(), why.end(), '\n', ' ');
        shot = Failed(Screenshot::Status::BadScript, "script " + options.script + ": " + why);
      }
    }
  }
  if (shot.status == Screenshot::Status::Ok) {
    // The frame shot is the one at which the clock reaches the requested time.
    driver.Until(options.seconds - engine::FixedStepClock::DEFAULT_STEP);
    shot = CaptureFrame(driver);
  }
  std::string error = shot.error;
  if (shot.status == Screenshot::Status::Ok && !WritePng(options.file, shot, error)) {
    shot.status = Screenshot::Status::WriteFailed;
  }
  if (shot.status != Screenshot::Status::Ok) {
    std::fprintf(stderr, "mossgate: screenshot failed: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform
