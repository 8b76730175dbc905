// The route between two bases over the waypoint graph: depth-first from the start base's
// centre waypoint to the end base's, the last entry of each connectedTo list first.
//
//   std::vector<Waypoint*> route = RouteSearch::Between(*startPoint, *endPoint);
//   // start centre .. end centre when joined; [end centre] alone when not
//
// A waypoint's parent is the latest expanded waypoint that listed it while unlabelled, so the
// route is rebuilt through parents only and never shows a dead end. Expanded waypoints stay
// labelled for good: a second search over the same waypoints expands nothing.
#pragma once
#include <vector>

#include "engine/scene/game_object.h"
#include "game/board/waypoint.h"

struct RouteSearch {
  // Both bases carry a BasePath whose centreWaypoint is set.
  static std::vector<Waypoint*> Between(engine::GameObject& startBase, engine::GameObject& endBase);
  static std::vector<Waypoint*> Between(Waypoint& start, Waypoint& end);
};
