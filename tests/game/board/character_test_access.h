// The character's private clean-up, for tests only.
#pragma once
#include <vector>

#include "game/board/character.h"

struct CharacterTestAccess {
  static std::vector<Waypoint*> Clean(const Character& c, const std::vector<Waypoint*>& route) {
    std::vector<Waypoint*> out;
    for (const auto& w : c.RemoveRedundantWaypoints(route)) out.push_back(w.Get());
    return out;
  }
};
