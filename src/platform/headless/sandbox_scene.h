// "Sandbox": a tiny scene of engine parts only (camera, a cube, a button that hides it),
// for trying the headless script mode without the game.
#pragma once
#include "engine/engine.h"

void RegisterSandboxScene(engine::Engine& engine);
