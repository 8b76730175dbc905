// What the executable's modes (window, headless, screenshot) do to a fresh engine before its
// first frame: the settings, the game (app/game_composition.h), the command line's choices.
//
//   SetUpGame(engine, commandLine);
//   engine.LoadScene(FirstScene(commandLine));
#pragma once
#include <cstdint>
#include <string>

#include "app/command_line.h"
#include "engine/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/script_runner.h"

void SetUpGame(engine::Engine& engine, const CommandLine& line);
// The game's part of the script format: {"do":"load","scene":"Level","level":7} plays level 7.
platform::ScriptHooks GameScriptHooks();
// The scene the command line asks for, else the game's first scene.
std::string FirstScene(const CommandLine& line);
// The headless harness as both offscreen modes start it: seeded, on the fixed clock, offline
// (a replay must not hang on the network's timing), with the command line's screen size and
// preferences folder; the game is set up on it. The options keep a reference to `line`.
// With a preferences folder the UUIDs come from fresh entropy: a real store must never get the
// client id every seeded run draws (a window started on it would report with that id).
platform::HeadlessOptions HeadlessOptionsFor(const CommandLine& line);
// A seed no other run shares.
std::uint64_t FreshSeed();
