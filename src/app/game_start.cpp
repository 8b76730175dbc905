/*
 * Registers the game's scenes and names LevelScene as the first.
 */
#include "app/game_start.h"

#include "game/game_registry.h"
#include "game/scenes/level_scene.h"

void ComposeGame(engine::Engine& engine) { RegisterGameScenes(engine); }

const char* GameFirstScene() { return LevelScene::NAME; }
