// The level's decorator and celebration. For now it holds the route search that the
// celebration hands to the character.
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/board/waypoint.h"

class ThemeManager : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ThemeManager"; }

 private:
  friend struct ThemeManagerTestAccess;

  // Depth-first from the start base's centre waypoint to the end base's, over connectedTo
  // (last entry first). Returns start..end when end was reached, else [end] alone. Labels
  // every expanded waypoint for good: a second search in the same scene finds nothing.
  std::vector<Waypoint*> Waypoints(engine::GameObject& startPoint, engine::GameObject& endPoint);
};
