// The level records' JSON readers, for the units that turn text into records. Field values
// of the wrong type keep their defaults here: LevelCheck::Read refuses such text first.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/level/level.h"

namespace Data {

void ReadRecord(const nlohmann::json& object, Base& base);
void ReadRecord(const nlohmann::json& object, Cell& cell);
void ReadRecord(const nlohmann::json& object, Level& level);

}  // namespace Data
