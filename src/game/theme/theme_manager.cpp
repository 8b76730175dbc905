#include "game/theme/theme_manager.h"

#include "game/board/route_search.h"

std::vector<Waypoint*> ThemeManager::Waypoints(engine::GameObject& startPoint, engine::GameObject& endPoint) {
  return RouteSearch::Between(startPoint, endPoint);
}
