// What every backend does before its first frame: settings, scenes, the first scene's name.
#pragma once
#include <string>

#include "engine/engine.h"

void SetUpGame(engine::Engine& engine, int argc, char** argv);
std::string FirstSceneName();
