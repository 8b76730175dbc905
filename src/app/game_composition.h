// The composition root of the game itself, shared by every entry point (the desktop window, the
// headless and screenshot modes, a browser's own main): the scenes by name, and the systems the
// whole run shares, created once here before the first scene. Nothing in it reads the command
// line, files or the environment, so any backend can call it.
//
//   ComposeGame(engine, sounds, {.playCode = "4K2W8QH3MT"});
//   engine.LoadScene(GameFirstScene());
#pragma once
#include <string>

#include "engine/engine.h"
#include "game/scenes/lasting_objects.h"

// What a run is asked to open beyond its first scene.
struct LaunchRequest {
  std::string playCode;  // a level code: the splash leads to its level instead of the lobby
};

void ComposeGame(engine::Engine& engine, LastingObjects::Sounds sounds = LastingObjects::Sounds::BeforeFirstFrame,
                 const LaunchRequest& launch = {});
// A level code that reaches the running game (an address pasted into the open page): its
// level plays at once, leading back to the lobby; a bad code is one log line and changes nothing.
void OpenLevelCodeNow(engine::Engine& engine, const std::string& code);
// The scene a run starts at when nobody names one.
std::string GameFirstScene();
