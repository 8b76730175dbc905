// `mossgate --headless --script FILE`: timed input events and queries in, JSON state out.
// The format is documented in README.md ("Headless script mode").
//
//   platform::HeadlessDriver game;
//   RegisterScenes(game.engine());
//   std::ifstream file(path);
//   int failures = platform::RunScript(game, file, std::cout, std::cerr);
#pragma once
#include <iosfwd>
#include <string>

#include "platform/headless/headless_driver.h"

namespace platform {

// Runs every command, printing a state line for each "state" command and one at the end.
// Returns the number of lines that could not be run (each reported on `errors`).
int RunScript(HeadlessDriver& driver, std::istream& script, std::ostream& out, std::ostream& errors);

// The engine's state as one line of JSON: clock, scene, objects, log, preferences.
std::string StateJson(engine::Engine& engine);

}  // namespace platform
