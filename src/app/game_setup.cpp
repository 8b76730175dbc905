#include "app/game_setup.h"

#include "app/app_options.h"

#include "game/activity/service_settings.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/native/settings_loader.h"

void SetUpGame(engine::Engine& engine, int argc, char** argv) {
  engine::LoadSettings(engine.settings(), argc, argv, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  RegisterGameScenes(engine);
  // Until the level selector exists, the command line picks the level to play.
  if (int level = ParseAppOptions(argc, argv).level; level > 0) GameManager::levelNum = level;
}
