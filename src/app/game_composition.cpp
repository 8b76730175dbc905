#include "app/game_composition.h"

#include "game/game_registry.h"
#include "game/scenes/level_scene.h"

void ComposeGame(engine::Engine& engine) { RegisterGameScenes(engine); }

std::string GameFirstScene() { return LevelScene::NAME; }
