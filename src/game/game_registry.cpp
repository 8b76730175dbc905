#include "game/game_registry.h"

#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/showcase_scene.h"

void RegisterGameScenes(engine::Engine& engine) {
  LevelScene::Register(engine);
  game::ShowcaseScene::Register(engine);
}

void ResetGameStatics() { GameManager::levelNum = 1; }
