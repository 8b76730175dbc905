// `mossgate --headless --script FILE`: timed input events and queries in, JSON state out.
// The format is documented in README.md ("Headless script mode").
//
//   platform::HeadlessDriver game;
//   RegisterScenes(game.engine());
//   std::ifstream file(path);
//   int failures = platform::RunScript(game, file, std::cout, std::cerr, hooks);
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/headless/headless_driver.h"

namespace platform {

// What a game adds to the engine's script format; the app fills these. Empty hooks leave the
// format as it is.
struct ScriptHooks {
  // Reads the fields of a "load" command beyond "scene" (the level to play) before the scene
  // loads. Returns why the line is refused, empty when it may load.
  std::function<std::string(const nlohmann::json& command)> load;
};

// Runs every command, printing a state line for each "state" command and one at the end.
// Returns the number of lines that could not be run (each reported on `errors`).
int RunScript(HeadlessDriver& driver, std::istream& script, std::ostream& out, std::ostream& errors,
              const ScriptHooks& hooks = {});

// The engine's state as one line of JSON: clock, scene, objects, log, preferences.
std::string StateJson(engine::Engine& engine);

}  // namespace platform
