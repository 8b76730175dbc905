/*
 * Passes the start and end of an overlap on to the owning Path, but only when the other object
 * carries a CollisionDetector too, so other triggers do not count.
 */
#include "game/board/collision_detector.h"

#include "engine/scene/game_object.h"

void CollisionDetector::Awake() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

void CollisionDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<CollisionDetector>()) return;
  if (Path* path = owner.Get()) path->AddInvalidCollision(other);
}

void CollisionDetector::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().GetComponent<CollisionDetector>()) return;
  if (Path* path = owner.Get()) path->RemoveInvalidCollision(other);
}
