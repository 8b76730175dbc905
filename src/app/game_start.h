// What every backend does with a fresh engine once its settings are in, the browser's included:
// the game's scenes and the systems the whole run shares; and the scene the game starts at.
// SetUpGame (desktop, headless, screenshots) and the browser's main both go through here.
//
//   ComposeGame(engine);
//   engine.LoadScene(GameFirstScene());
#pragma once
#include "engine/engine.h"

void ComposeGame(engine::Engine& engine);
const char* GameFirstScene();
