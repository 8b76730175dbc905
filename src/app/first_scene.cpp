#include "app/game_setup.h"

#include "game/scenes/level_scene.h"

// Kept apart from SetUpGame so the browser build, which has no desktop settings loader, starts
// at the same scene.
std::string FirstSceneName() { return LevelScene::NAME; }
