/*
 * Reads a level by its number and reports failure through `problem`; the path is filled in before
 * the read, so a failed result still names its file.
 */
#include "game/level/level_file.h"

std::string LevelFile::PathOf(int levelNum) { return PATH_PREFIX + std::to_string(levelNum); }

LevelFile LevelFile::Read(const engine::Resources& resources, int levelNum) {
  LevelFile file;
  file.path = PathOf(levelNum);
  const auto text = resources.LoadText(file.path);
  if (!text) {
    file.problem = "no such level file";
  } else {
    file.text = *text;
    if (!Data::Level::Parse(file.text, file.level)) file.problem = "not a JSON object";
  }
  return file;
}
