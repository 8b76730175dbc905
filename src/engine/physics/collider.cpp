#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject* Collider::AttachedBody() const {
  const std::uint64_t version = gameObject().scene().HierarchyVersion();
  if (bodyVersion_ != version) {
    Body* body = gameObject().GetComponentInParent<Body>();
    body_ = body ? &body->gameObject() : nullptr;
    bodyVersion_ = version;
  }
  return body_;
}

void Collider::OnDisable() { gameObject().scene().services().Get<Physics>().EndOverlapsOf(*this); }

detail::Volume BoxCollider::WorldVolume() const {
  const Transform& t = transform();
  glm::vec3 worldCenter = t.TransformPoint(center);
  return detail::Volume::Box(worldCenter, 0.5f * size * glm::abs(t.LossyScale()), t.Rotation());
}

detail::Volume SphereCollider::WorldVolume() const {
  const Transform& t = transform();
  glm::vec3 scale = glm::abs(t.LossyScale());
  float largest = std::max({scale.x, scale.y, scale.z});
  return detail::Volume::Sphere(t.TransformPoint(center), radius * largest);
}

}  // namespace engine
