#include "app/window_mode.h"


#include "app/game_setup.h"
#include "app/product.h"
#include "engine/engine_options.h"
#include "engine/services/embedded_resources.h"
#include "platform/native/file_preference_storage.h"
#include "platform/sdl/desktop_app.h"

int RunWindowMode(const CommandLine& line) {
  platform::DesktopOptions desktop;
  desktop.product = Product::IDENTITY;
  if (line.size) {
    desktop.width = line.size->width;
    desktop.height = line.size->height;
  }
  desktop.scene = FirstScene(line);
  engine::EngineOptions engineOptions;
  engineOptions.resources = engine::EmbeddedResources();
  if (!line.preferencesFolder.empty()) {
    engineOptions.preferences = std::make_unique<engine::FilePreferenceStorage>(line.preferencesFolder);
  }
  // A played game draws from fresh entropy: a fixed seed would give every install the same
  // client id. Headless runs keep their fixed seed so replays repeat.
  engineOptions.randomSeed = FreshSeed();
  return platform::RunDesktop(desktop, std::move(engineOptions),
                              [&line](engine::Engine& engine) { SetUpGame(engine, line); });
}
