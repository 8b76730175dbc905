/*
 * Supplies Physics with what it needs from a collider: its shape in the world, the Body it
 * resolves to, and notice when it is disabled.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject* Collider::AttachedBody() const {
  const std::uint64_t version = gameObject().scene().HierarchyVersion();
  // A null result is kept too, so a collider without a Body does not search its ancestors again
  // until the version changes.
  if (bodyVersion_ != version) {
    Body* body = gameObject().GetComponentInParent<Body>();
    body_ = body ? &body->gameObject() : nullptr;
    bodyVersion_ = version;
  }
  return body_;
}

void Collider::OnDisable() { gameObject().scene().services().Get<Physics>().EndOverlapsOf(*this); }

namespace {

glm::vec3 WorldPoint(const Transform::WorldPlacement& world, glm::vec3 local) {
  return glm::vec3(world.localToWorld * glm::vec4(local, 1));
}

}  // namespace

detail::Volume BoxCollider::WorldVolume() const {
  const Transform::WorldPlacement& world = transform().World();
  // The absolute scale keeps a mirrored box's half size positive: size 2 under scale -3 gives 3.
  return detail::Volume::Box(WorldPoint(world, center), 0.5f * size * glm::abs(world.lossyScale), world.rotation);
}

detail::Volume SphereCollider::WorldVolume() const {
  const Transform::WorldPlacement& world = transform().World();
  glm::vec3 scale = glm::abs(world.lossyScale);
  float largest = std::max({scale.x, scale.y, scale.z});
  return detail::Volume::Sphere(WorldPoint(world, center), radius * largest);
}

}  // namespace engine
