// `mossgate --headless --script FILE`: timed input events and queries in, JSON state out.
// The format is documented in README.md ("Headless script mode").
//
//   platform::HeadlessDriver game;
//   RegisterScenes(game.engine());
//   std::ifstream file(path);
//   int failures = platform::RunScript(game, file, std::cout, std::cerr, hooks);
#pragma once
#include <cstddef>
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
  // Adds the game's own members to every state line (after the engine's).
  std::function<void(engine::Engine& engine, nlohmann::ordered_json& state)> state;
};

// The most simulated time one line may ask for: a wait, a gesture's length, or how far "at"
// lies ahead. A line beyond it is refused with its line number instead of running for ever.
inline constexpr double MAX_SPAN_SECONDS = 3600;
// The longest line a script may have; a longer one is refused with its line number, and
// never held in memory whole.
inline constexpr std::size_t MAX_LINE_BYTES = 64 * 1024;

// Runs every command, printing a state line for each "state" command and one at the end.
// Returns the number of lines that could not be run (each reported on `errors` in one line,
// with what it echoes of the script escaped and cut short), a read error counted as one.
int RunScript(HeadlessDriver& driver, std::istream& script, std::ostream& out, std::ostream& errors,
              const ScriptHooks& hooks = {});

// The engine's state as one line of JSON: clock, scene, objects, log, preferences, then what
// the hooks add.
std::string StateJson(engine::Engine& engine, const ScriptHooks& hooks = {});

}  // namespace platform
