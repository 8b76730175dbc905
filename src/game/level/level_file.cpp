/*
 * Loads a numbered level's text and runs the strict read, then the level check, keeping the first
 * problem's sentence.
 */
#include "game/level/level_file.h"

#include "game/level/level_check.h"

std::string LevelFile::PathOf(int levelNum) { return PATH_PREFIX + std::to_string(levelNum); }

LevelFile LevelFile::Read(const engine::Resources& resources, int levelNum) {
  LevelFile file;
  file.path = PathOf(levelNum);
  const auto text = resources.LoadText(file.path);
  if (!text) {
    file.problem = MISSING;
    return file;
  }
  file.text = *text;
  Data::Level level;
  std::optional<LevelCheck::Problem> problem = LevelCheck::Read(file.text, level);
  // Judged only after a successful read, since a failed one leaves the record at its defaults.
  if (!problem) problem = LevelCheck::Check(level);
  if (problem) {
    file.problem = problem->Text();
  } else {
    file.level = std::move(level);
  }
  return file;
}
