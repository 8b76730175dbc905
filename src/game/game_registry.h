// The game's scenes and static state, for the backends and the tests.
//   RegisterGameScenes(engine);   // at start-up: every scene of the game by name, and how
//                                 // copies of the game merge its progress
//   ResetGameStatics();           // between tests: statics back to their initial values
#pragma once
#include "engine/engine.h"

void RegisterGameScenes(engine::Engine& engine);
// The statics that carry state across scene loads return to their values at process start.
void ResetGameStatics();
