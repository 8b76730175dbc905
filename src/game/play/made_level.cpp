/*
 * Presents a made level as a LevelFile, leaving `problem` untouched.
 */
#include "game/play/made_level.h"

LevelFile MadeLevel::File() const {
  LevelFile file;
  file.path = "code " + code;
  file.level = level;
  return file;
}
