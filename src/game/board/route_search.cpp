/*
 * Searches with an explicit stack, noting where each waypoint was reached from, then follows those
 * notes back from the end to build the route.
 */
#include "game/board/route_search.h"

#include <map>

#include "game/board/base_path.h"

std::vector<Waypoint*> RouteSearch::Between(engine::GameObject& startBase, engine::GameObject& endBase) {
  return Between(*startBase.GetComponent<BasePath>()->centerWaypoint, *endBase.GetComponent<BasePath>()->centerWaypoint);
}

std::vector<Waypoint*> RouteSearch::Between(Waypoint& start, Waypoint& end) {
  std::vector<Waypoint*> stack{&start};
  std::map<Waypoint*, Waypoint*> parent;
  while (!stack.empty()) {
    Waypoint* w = stack.back();
    stack.pop_back();
    if (w == &end) break;
    // A waypoint can be on the stack several times; only its first pop expands it, which also
    // keeps loops in the road from running forever.
    if (w->labeled) continue;
    w->labeled = true;
    for (const engine::Ref<Waypoint>& link : w->connectedTo) {
      Waypoint* n = link.Get();
      if (!n) continue;
      if (!n->labeled) parent[n] = w;
      stack.push_back(n);
    }
  }

  std::vector<Waypoint*> route{&end};
  // The start is labelled before its links are read, so it never gets a parent and the walk back
  // ends there.
  for (auto found = parent.find(&end); found != parent.end(); found = parent.find(found->second)) {
    route.insert(route.begin(), found->second);
  }
  return route;
}
