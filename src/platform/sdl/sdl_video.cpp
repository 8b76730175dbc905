#include "platform/sdl/sdl_video.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

std::unique_ptr<SdlVideo> SdlVideo::Start(Target target, std::string& error) {
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  // Without a runtime folder SDL's Wayland probe complains before any other driver runs.
  // Desktop sessions always have one; bare servers and containers get a private one.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mossgate-runtime-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      video->runtimeDir_ = pattern;
      setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
    }
  }
  if (target == Target::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // The mouse arrives as finger 0 and touches never pose as a mouse: one input path.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // With no display server SDL falls back to a driver that shows nothing: that is no display,
  // unless SDL_VIDEODRIVER asked for it (tests run the real window loop offscreen).
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (target == Target::Display && (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
    error = "SDL found only its \"" + driver + "\" video driver";
    return nullptr;
  }
  return video;
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
  if (!runtimeDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir_, ignored);
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace platform
