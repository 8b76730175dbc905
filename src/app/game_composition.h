// The composition root of the game itself, shared by every entry point (the desktop window, the
// headless and screenshot modes, a browser's own main): the scenes by name, and the systems the
// whole run shares, created once here before the first scene. Nothing in it reads the command
// line, files or the environment, so any backend can call it.
//
//   ComposeGame(engine);
//   engine.LoadScene(GameFirstScene());
#pragma once
#include <string>

#include "engine/engine.h"
#include "game/scenes/lasting_objects.h"

void ComposeGame(engine::Engine& engine,
                 LastingObjects::Sounds sounds = LastingObjects::Sounds::BeforeFirstFrame);
// The scene a run starts at when nobody names one.
std::string GameFirstScene();
