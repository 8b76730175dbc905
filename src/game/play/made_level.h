// A level a player made in the workshop or was sent as a code, played in the level scene in
// place of a level file. It has no level number: the caption shows its code, and it keeps no
// progress, offers no rate prompt, runs no tutorial and sends no level-complete report.
//
//   MadeLevel::current = MadeLevel{decoded.level, code, "Lobby"};
//   engine.LoadScene(LevelScene::NAME);   // plays it; restart plays it again
//   // pause, back and the win panel lead to returnScene, and the level is forgotten
#pragma once
#include <optional>
#include <string>

#include "game/level/level.h"
#include "game/level/level_file.h"

struct MadeLevel {
  Data::Level level;
  std::string code;
  std::string returnScene;  // where the player came from

  // The made level the next level scene plays; nothing: it plays GameManager::levelNum's file.
  static std::optional<MadeLevel> current;

  // The level as a level scene reads a file: its "path" names the code.
  LevelFile File() const;
};

inline std::optional<MadeLevel> MadeLevel::current;
