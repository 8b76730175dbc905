/*
 * Copies JSON fields into level records and answers simple questions about a finished one. The
 * readers check nothing themselves: LevelCheck::Read calls the Level one after its strict walk, on
 * a fresh record, so a key left out keeps its default.
 */
#include "game/level/level.h"

#include <algorithm>

#include "engine/core/json_fields.h"
#include "game/level/detail/level_json.h"

namespace Data {

// A key read here needs its entry in LevelCheck's shape tables too, or its type goes unchecked and
// UnknownKey reports it.
void ReadRecord(const nlohmann::json& object, Base& base) {
  engine::ReadField(object, "enabled", base.enabled);
  engine::ReadField(object, "name", base.name);
  engine::ReadField(object, "rot", base.rot);
  engine::ReadField(object, "x", base.x);
  engine::ReadField(object, "y", base.y);
}

void ReadRecord(const nlohmann::json& object, Cell& cell) {
  engine::ReadField(object, "column", cell.column);
  engine::ReadField(object, "row", cell.row);
}

void ReadRecord(const nlohmann::json& object, Level& level) {
  engine::ReadField(object, "lv", level.lv);
  engine::ReadField(object, "rot", level.rot);
  engine::ReadField(object, "startPoint", level.startPoint);
  engine::ReadField(object, "endPoint", level.endPoint);
  engine::ReadField(object, "middlePoint", level.middlePoint);
  engine::ReadField(object, "blackList", level.blackList);
  engine::ReadField(object, "blocked", level.blocked);
}

namespace {

// For example "StartPoint: base-2 > 270 At -2,1", without a line feed; Details adds those between
// the lines.
std::string BaseLine(const char* label, const Base& base) {
  return std::string(label) + base.name + " > " + std::to_string(base.rot) + " At " + std::to_string(base.x) +
         "," + std::to_string(base.y);
}

}  // namespace

bool Level::Hides(std::string_view pieceName) const {
  return std::find(blackList.begin(), blackList.end(), pieceName) != blackList.end();
}

bool Level::Blocks(Cell cell) const { return std::find(blocked.begin(), blocked.end(), cell) != blocked.end(); }

std::string Level::Details() const {
  std::string text = "Level: " + std::to_string(lv) + "\n";
  text += BaseLine("StartPoint: ", startPoint) + "\n";
  if (middlePoint.enabled) text += BaseLine("MiddlePoint: ", middlePoint) + "\n";
  text += BaseLine("EndPoint: ", endPoint);
  return text;
}

}  // namespace Data
