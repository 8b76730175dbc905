#include "app/game_setup.h"

#include "app/app_options.h"

#include "game/activity/service_settings.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/scenes/lasting_objects.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/splash_scene.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/native/settings_loader.h"

void SetUpGame(engine::Engine& engine, int argc, char** argv) {
  engine::LoadSettings(engine.settings(), argc, argv, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  RegisterGameScenes(engine);
  // Before any scene: every scene, the first included, plays sound and reports through them.
  LastingObjects::Create(engine);
  if (int level = ParseAppOptions(argc, argv).level; level > 0) GameManager::levelNum = level;
}

std::string FirstSceneName(const AppOptions& options) {
  // --level N starts that level directly; otherwise the game opens on its splash.
  return options.level > 0 ? LevelScene::NAME : SplashScene::NAME;
}
