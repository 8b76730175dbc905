#include "app/game_setup.h"

#include "app/product.h"
#include "game/activity/service_settings.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/scenes/lasting_objects.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/splash_scene.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/native/file_preference_storage.h"

void SetUpGame(engine::Engine& engine, const CommandLine& line) {
  engine::LoadSettings(engine.settings(), line.settings, Product::IDENTITY, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  RegisterGameScenes(engine);
  // Before any scene: every scene, the first included, plays sound and reports through them.
  LastingObjects::Create(engine);
  if (line.level > 0) GameManager::levelNum = line.level;
}

std::string FirstScene(const CommandLine& line) {
  if (!line.scene.empty()) return line.scene;
  // --level N starts that level directly; otherwise the game opens on its splash.
  return line.level > 0 ? LevelScene::NAME : SplashScene::NAME;
}

platform::HeadlessOptions HeadlessOptionsFor(const CommandLine& line) {
  platform::HeadlessOptions options;
  if (line.size) {
    options.screen.width = line.size->width;
    options.screen.height = line.size->height;
  }
  if (!line.preferencesFolder.empty()) {
    options.preferences = std::make_unique<engine::FilePreferenceStorage>(line.preferencesFolder);
  }
  return options;
}
