// The placement of a GameObject: local position, rotation and scale relative to its parent,
// with world getters and setters. World values are derived from the parent chain and kept
// until they would change: each getter first checks, by value, that the local fields and
// every ancestor's are as they were, so writing a field directly never leaves them stale.
//
//   t.localPosition = {0, 2, 0};
//   t.SetPosition({3, 0, 3});            // world
//   t.SetEulerAngles({0, 90, 0});        // world, degrees
//   t.Rotate({0, 10, 0});                // about the object's own axes
#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition{0, 0, 0};
  glm::quat localRotation{1, 0, 0, 0};
  glm::vec3 localScale{1, 1, 1};

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;

  // Rotation about the object's own axes (degrees, applied z, x, y like Euler angles).
  void Rotate(glm::vec3 degrees);
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;

  glm::mat4 LocalToWorld() const;
  glm::mat4 LocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // Every world value at once, for callers that need several: one look up the chain. Valid
  // until the next change of this transform or an ancestor.
  struct WorldPlacement {
    glm::mat4 localToWorld{1};
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 lossyScale{1};
  };
  const WorldPlacement& World() const;

  GameObject& gameObject() const { return owner_; }

 private:
  friend class Scene;

  // Recomputes the world values if a local field, the parent or an ancestor changed since.
  void Refresh() const;
  // The scene calls this whenever the object gets another parent.
  void ParentChanged(const Transform* parent) {
    parent_ = parent;
    stale_ = true;
  }

  GameObject& owner_;
  const Transform* parent_ = nullptr;  // the parent object's transform
  // The world values, and what they were derived from: the local fields as they were and
  // the parent's version then. `version_` grows with every recompute, which is how the
  // children see that theirs are out of date. What the check reads comes first, next to
  // the local fields.
  mutable glm::vec3 seenPosition_{0};
  mutable glm::quat seenRotation_{1, 0, 0, 0};
  mutable glm::vec3 seenScale_{1};
  mutable std::uint64_t version_ = 0;
  mutable std::uint64_t parentVersion_ = 0;
  mutable bool stale_ = true;
  mutable bool inverseKnown_ = false;
  mutable WorldPlacement world_;
  mutable glm::mat4 inverseWorld_{1};
};

}  // namespace engine
