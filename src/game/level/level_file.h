// The level file of a level number, read once from the game's text resources and put to the
// level check. The level scene's builder reads it and hands it to GameManager; the tools read
// levels the same way.
//   LevelFile file = LevelFile::Read(engine.resources(), 12);   // path "Levels/lv12"
//   if (!file.problem.empty()) log.Error(file.path + ": " + file.problem);
//   else Build(file.level);
#pragma once
#include <string>

#include "engine/services/resources.h"
#include "game/level/level.h"

struct LevelFile {
  static constexpr const char* PATH_PREFIX = "Levels/lv";
  static constexpr const char* MISSING = "There is no such level file.";

  // "Levels/lv" and the number in decimal, without leading zeros.
  static std::string PathOf(int levelNum);
  static LevelFile Read(const engine::Resources& resources, int levelNum);

  std::string path;
  std::string text;      // as read; empty when there was none
  Data::Level level;     // defaults unless the file can be played
  std::string problem;  // why the level cannot be played (LevelCheck's words); empty when it can
};
