#include "app/game_composition.h"

#include "game/game_registry.h"
#include "game/scenes/splash_scene.h"

void ComposeGame(engine::Engine& engine, LastingObjects::Sounds sounds) {
  RegisterGameScenes(engine);
  // Before any scene: every scene, the first included, plays sound and reports through them.
  LastingObjects::Create(engine, sounds);
}

std::string GameFirstScene() { return SplashScene::NAME; }
