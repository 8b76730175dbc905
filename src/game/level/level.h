// One level file: where the bases stand, the world's starting yaw, the floating pieces the
// level hides and the cells its rocks block. Keys are the field names; a missing key keeps the
// field's default. Text becomes a record only through LevelCheck, which reads it strictly and
// says why a level cannot be played.
//   Data::Level level;
//   if (!LevelCheck::Read(R"({"lv": 3, "rot": 90, "blackList": ["Cross1"]})", level)) ...
//   level.Details();   // "Level: 3\nStartPoint:  > 0 At 0,0\nEndPoint:  > 0 At 0,0"
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/base.h"
#include "game/level/cell.h"

namespace Data {

struct Level {
  std::int32_t lv = 0;   // shown in the caption only; the file is chosen by the level number
  std::int32_t rot = 0;  // the world's starting yaw, replacing the scene's
  Base startPoint;
  Base endPoint;
  Base middlePoint;                   // built only when enabled
  std::vector<std::string> blackList;  // names of floating pieces this level hides
  std::vector<Cell> blocked;           // board cells a rock stands on; no road crosses them

  // Whether the level hides the floating piece of that scene-object name: an exact,
  // case-sensitive match with an entry of blackList. The one rule for hidden pieces.
  bool Hides(std::string_view pieceName) const;
  // Whether a rock stands on the cell.
  bool Blocks(Cell cell) const;

  // Three lines, or four with an enabled middle point; no line feed at the end.
  std::string Details() const;
};

}  // namespace Data
