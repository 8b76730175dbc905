#include "app/game_setup.h"

#include "game/scenes/showcase_scene.h"
#include "platform/headless/sandbox_scene.h"
#include "game/activity/service_settings.h"
#include "platform/native/settings_loader.h"

void SetUpGame(engine::Engine& engine, int argc, char** argv) {
  engine::LoadSettings(engine.settings(), argc, argv, ServiceSettings::KEYS, engine.log());
  RegisterSandboxScene(engine);
  game::ShowcaseScene::Register(engine);
}

std::string FirstSceneName() { return "Sandbox"; }
