/*
 * Lists what the game hands to the engine at start-up and what it must put back between tests. A
 * new scene has to be added to RegisterGameScenes to be known by name, and a new static that
 * outlives scene loads to ResetGameStatics.
 */
#include "game/game_registry.h"

#include "game/frontend/level_selector_manager.h"
#include "game/frontend/lobby_manager.h"
#include "game/frontend/progress_reader.h"
#include "game/play/game_manager.h"
#include "game/play/made_level.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/showcase_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/workshop_scene.h"

void RegisterGameScenes(engine::Engine& engine) {
  SplashScene::Register(engine);
  LobbyScene::Register(engine);
  LevelSelectorScene::Register(engine);
  LevelScene::Register(engine);
  game::ShowcaseScene::Register(engine);
  WorkshopScene::Register(engine);
  ProgressReader::KeepAcrossCopies(engine.preferences());
}

void ResetGameStatics() {
  GameManager::levelNum = 1;
  LevelSelectorManager::showRatePanel = false;
  MadeLevel::current.reset();
  LobbyManager::unkeptNoteShown = false;
}
