// Box and sphere volumes for trigger overlaps and ray casts, placed by their object's
// world transform.
//
//   auto& box = object.AddComponent<engine::BoxCollider>();
//   box.isTrigger = true;
//   box.size = {1, 2, 0.5f};
//   box.center = {0, 1, 0};                 // local offset from the object's origin
//   auto& ball = object.AddComponent<engine::SphereCollider>();
//   ball.radius = 0.25f;
//   ball.SetEnabled(false);                 // leaves physics; its overlaps end at once
//
// World placement: `center` goes through the object's full world matrix; sizes are scaled
// by the absolute lossy scale (a sphere by its largest axis); a box turns with the object's
// world yaw only — pitch and roll are ignored, boxes stay level.
// A collider takes part while it is enabled and its object is active in the hierarchy.
// Disabling it, deactivating its object or an ancestor, or destroying it ends its overlaps
// inside that call (see Physics). Overlap reports go to every component of its object,
// enabled or not.
#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/physics/detail/volume.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;  // a pair reports overlaps only when at least one side is a trigger
  glm::vec3 center{0};     // in the object's local space

  // The object of the nearest Body on this collider's object or above it, or nothing; kept
  // while the scene's hierarchy stays as it was.
  GameObject* AttachedBody() const;
  // The volume this collider covers now.
  virtual detail::Volume WorldVolume() const = 0;

  // Ends this collider's overlaps; final so no subclass can skip that.
  void OnDisable() final;

 private:
  friend class Physics;
  std::uint64_t serial_ = 0;  // creation order among colliders, given by Physics
  mutable GameObject* body_ = nullptr;
  mutable std::uint64_t bodyVersion_ = 0;  // the hierarchy version body_ was found in; 0: never
};

class BoxCollider : public Collider {
 public:
  std::string_view TypeName() const override { return "BoxCollider"; }
  glm::vec3 size{1, 1, 1};  // full edge lengths in local units
  detail::Volume WorldVolume() const override;
};

class SphereCollider : public Collider {
 public:
  std::string_view TypeName() const override { return "SphereCollider"; }
  float radius = 0.5f;  // in local units
  detail::Volume WorldVolume() const override;
};

}  // namespace engine
