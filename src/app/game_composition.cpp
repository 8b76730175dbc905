#include "app/game_composition.h"

#include "engine/core/log.h"
#include "game/game_registry.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/workshop/level_opener.h"
#include "game/scenes/splash_scene.h"

void ComposeGame(engine::Engine& engine, LastingObjects::Sounds sounds, const LaunchRequest& launch) {
  RegisterGameScenes(engine);
  // Before any scene: every scene, the first included, plays sound and reports through them.
  LastingObjects::Create(engine, sounds);
  if (launch.playCode.empty()) return;
  // Text from outside is never echoed: the line says only why it opens no level.
  const std::string problem = LevelOpener::Open(engine, launch.playCode, LobbyScene::NAME);
  if (!problem.empty()) engine.log().Warning("Cannot open the level code the game was started with: " + problem);
}

void OpenLevelCodeNow(engine::Engine& engine, const std::string& code) {
  const std::string problem = LevelOpener::Open(engine, code, LobbyScene::NAME);
  if (!problem.empty()) {
    engine.log().Warning("Cannot open the level code from the page's address: " + problem);
    return;
  }
  engine.LoadScene(LevelScene::NAME);
}

std::string GameFirstScene() { return SplashScene::NAME; }
