/*
 * Keeps the link list in step with the physics overlaps: one that begins adds an entry for the
 * other waypoint, one that ends removes an entry.
 */
#include "game/board/waypoint.h"

#include <cstdio>

#include "engine/scene/game_object.h"

glm::vec3 Waypoint::Position() const { return transform().Position(); }

std::string Waypoint::Inspect() const {
  glm::vec3 p = Position();
  char coordinates[96];
  std::snprintf(coordinates, sizeof coordinates, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(p.z));
  return gameObject().name + " @ " + coordinates;
}

void Waypoint::OnTriggerEnter(engine::Collider& other) {
  if (Waypoint* w = other.gameObject().GetComponent<Waypoint>()) connectedTo.emplace_back(w);
}

void Waypoint::OnTriggerExit(engine::Collider& other) {
  Waypoint* w = other.gameObject().GetComponent<Waypoint>();
  if (!w) return;
  // Only one entry goes, so a waypoint listed twice stays linked after a single exit.
  engine::EraseFirstRefTo(connectedTo, w);
}
