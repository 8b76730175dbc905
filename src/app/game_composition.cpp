#include "app/game_composition.h"

#include "game/game_registry.h"
#include "game/scenes/lasting_objects.h"
#include "game/scenes/splash_scene.h"

void ComposeGame(engine::Engine& engine) {
  RegisterGameScenes(engine);
  // Before any scene: every scene, the first included, plays sound and reports through them.
  LastingObjects::Create(engine);
}

std::string GameFirstScene() { return SplashScene::NAME; }
