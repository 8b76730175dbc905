// The route search of the theme controller is private: tests and the level checker reach it
// through this one seam.
#pragma once
#include <vector>

#include "engine/scene/game_object.h"
#include "game/board/waypoint.h"
#include "game/theme/theme_manager.h"

struct ThemeManagerTestAccess {
  static std::vector<Waypoint*> Waypoints(ThemeManager& t, engine::GameObject& start, engine::GameObject& end) {
    return t.Waypoints(start, end);
  }
};
