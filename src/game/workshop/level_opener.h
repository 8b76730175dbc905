// Opens a level code for the next level scene, wherever the code comes from: the desktop's
// --play, the page's #play=, the lobby's "Enter code", the workshop's list.
//
//   std::string problem = LevelOpener::Open(engine, text, "Lobby");
//   if (problem.empty()) engine.LoadScene(LevelScene::NAME);   // plays it, then back to the lobby
//   else ShowLine(problem);                                    // nothing changed
//
// An opened level becomes the newest of the player's levels.
#pragma once
#include <string>
#include <string_view>

namespace engine {
class Engine;
}  // namespace engine

struct LevelOpener {
  // Empty when the level is set to play (MadeLevel::current, leading back to `returnScene`);
  // otherwise one sentence for the player saying why not, and nothing has changed.
  static std::string Open(engine::Engine& engine, std::string_view text, std::string returnScene);
};
