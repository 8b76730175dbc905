#include <csignal>
#include <cstdio>
#include <random>

#include "app/app_options.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "engine/services/embedded_resources.h"
#include "platform/sdl/desktop_app.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/screenshot.h"

int main(int argc, char** argv) {
  // libcurl runs with NOSIGNAL; a peer hanging up mid-write must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  AppOptions options = ParseAppOptions(argc, argv);
  if (options.error) {
    std::fprintf(stderr, "mossgate: %s\n", options.error->c_str());
    return 2;
  }
  if (options.headless) return RunHeadless(options, argc, argv);

  platform::LaunchOptions launch;
  std::string error;
  if (!platform::ParseLaunchOptions(argc, argv, launch, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  auto setup = [argc, argv](engine::Engine& engine) { SetUpGame(engine, argc, argv); };
  if (launch.screenshotMode) return platform::RunScreenshot(launch.screenshot, setup);
  if (launch.desktop.scene.empty()) launch.desktop.scene = FirstSceneName(options);
  engine::EngineOptions engineOptions;
  engineOptions.resources = engine::EmbeddedResources();
  // A played game draws from fresh entropy: a fixed seed would give every install the same
  // client id. Headless runs keep their fixed seed so replays repeat.
  std::random_device entropy;
  engineOptions.randomSeed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  return platform::RunDesktop(launch.desktop, std::move(engineOptions), setup);
}
