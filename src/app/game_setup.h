// What every backend does before its first frame: settings, scenes, the first scene's name.
#pragma once
#include <string>

#include "engine/engine.h"

struct AppOptions;

void SetUpGame(engine::Engine& engine, int argc, char** argv);
// The scene a start without --scene opens.
std::string FirstSceneName(const AppOptions& options);
