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
  // The route between the level's two bases (RouteSearch); once per scene, as it labels
  // every waypoint it expands.
  std::vector<Waypoint*> Waypoints(engine::GameObject& startPoint, engine::GameObject& endPoint);
};
