#include <cstdio>
#include <string>

#include "engine/audio_mixer.h"
#include "engine/embedded_resources.h"
#include "engine/engine.h"
#include "game/scenes/showcase_scene.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/screenshot.h"

namespace {

void SetUpGame(engine::Engine& engine) { game::ShowcaseScene::Register(engine); }

}  // namespace

int main(int argc, char** argv) {
  platform::LaunchOptions launch;
  std::string error;
  if (!platform::ParseLaunchOptions(argc, argv, launch, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  engine::EngineOptions options;
  options.resources = engine::EmbeddedResources();
  switch (launch.mode) {
    case platform::LaunchOptions::Mode::HEADLESS:
      std::fprintf(stderr, "mossgate: --headless is not yet available\n");
      return 2;
    case platform::LaunchOptions::Mode::SCREENSHOT:
      return platform::RunScreenshot(launch.screenshot, std::move(options), SetUpGame);
    case platform::LaunchOptions::Mode::DESKTOP:
      break;
  }
  if (launch.desktop.scene.empty()) launch.desktop.scene = game::ShowcaseScene::NAME;
  engine::AudioMixer mixer;
  return platform::RunDesktop(launch.desktop, std::move(options), SetUpGame,
                              [&mixer](engine::Engine&) { return &mixer; });
}
