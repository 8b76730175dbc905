// The browser build's main(): the same game as the desktop, composed for a page. Settings come
// from the settings.json the page fetched; preferences, HTTP and addresses from the browser.
#include <cstdint>
#include <random>

#include "app/game_composition.h"
#include "engine/engine_options.h"
#include "engine/services/embedded_resources.h"
#include "game/activity/service_settings.h"
#include "game/workshop/workshop_controller.h"
#include "platform/web/page_launch.h"
#include "platform/web/web_app.h"

int main() {
  engine::EngineOptions options;
  options.resources = engine::EmbeddedResources();
  // Every visitor gets fresh entropy (the browser's crypto source), so client ids differ.
  std::random_device entropy;
  options.randomSeed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  platform::WebOptions web;
  web.scene = GameFirstScene();
  web.onPlayCode = OpenLevelCodeNow;
  auto setup = [](engine::Engine& engine) {
    platform::LoadPageSettings(engine.settings(), ServiceSettings::KEYS, engine.log());
    // The sounds are made while the splash runs: the first frame would wait for them, and the
    // page stays silent until the first touch anyway.
    ComposeGame(engine, LastingObjects::Sounds::WhileRunning, {.playCode = platform::TakePagePlayCode()});
    engine.settings().Set(WorkshopController::SHARE_URL_KEY, platform::PageAddress());
  };
  return platform::RunWeb(web, std::move(options), setup) ? 0 : 1;
}
