#include "app/game_setup.h"

#include "game/activity/service_settings.h"
#include "game/game_registry.h"
#include "game/scenes/level_scene.h"
#include "platform/headless/sandbox_scene.h"
#include "platform/native/settings_loader.h"

void SetUpGame(engine::Engine& engine, int argc, char** argv) {
  engine::LoadSettings(engine.settings(), argc, argv, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  RegisterGameScenes(engine);
}

std::string FirstSceneName() { return LevelScene::NAME; }
