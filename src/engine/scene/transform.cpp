/*
 * Keeps world placement as a lazy cache. The world getters go through Refresh, which brings the
 * ancestors up to date, compares the local fields and the parent's version with those last seen,
 * and recomputes only on a difference. The world setters convert into the parent's space and write
 * local fields alone, so the next getter notices the change by itself.
 */
#include "engine/scene/transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/orientation.h"

namespace engine {
namespace {

// With == a change from 0 to -0 would go unnoticed, and a NaN would force a recompute on every
// call. Use it only for types without padding bytes.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Scale acts first, then rotation, then translation: unrotated at (0,2,0) with scale 2, the point
// (1,0,0) lands at (0+2,2,0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

void Transform::Refresh() const {
  const Transform* parent = parent_;
  std::uint64_t parentVersion = 0;
  if (parent) {
    // The parent must refresh before its version is read, or a change further up would be missed.
    parent->Refresh();
    parentVersion = parent->version_;
  }
  // By bits, not by ==: a -0 or a NaN written into a field must give what it gave before.
  if (!stale_ && parentVersion == parentVersion_ && SameBits(localPosition, seenPosition_) &&
      SameBits(localRotation, seenRotation_) && SameBits(localScale, seenScale_)) {
    return;
  }
  seenPosition_ = localPosition;
  seenRotation_ = localRotation;
  seenScale_ = localScale;
  parentVersion_ = parentVersion;
  // The flag forces the first computation and the one after a change of parent, when the two
  // parents' versions may happen to be equal.
  stale_ = false;
  inverseKnown_ = false;
  ++version_;
  // The same products, in the same order, as walking the chain up each time would give.
  if (parent) {
    const WorldPlacement& up = parent->world_;
    // The scale is a plain component-wise product: (2,1,1) over (3,1,1) gives (6,1,1), whatever
    // the rotations.
    world_ = {up.localToWorld * LocalMatrix(), glm::vec3(up.localToWorld * glm::vec4(localPosition, 1)),
              up.rotation * localRotation, up.lossyScale * localScale};
  } else {
    world_ = {LocalMatrix(), localPosition, localRotation, localScale};
  }
}

const Transform::WorldPlacement& Transform::World() const {
  Refresh();
  return world_;
}

glm::mat4 Transform::LocalToWorld() const { return World().localToWorld; }

glm::vec3 Transform::Position() const { return World().position; }

void Transform::SetPosition(glm::vec3 world) {
  const Transform* parent = parent_;
  localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const { return World().rotation; }

void Transform::SetRotation(glm::quat world) {
  const Transform* parent = parent_;
  // World is parent times local, so the parent's inverse goes on the left.
  localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation = FromEuler(degrees); }

glm::vec3 Transform::LossyScale() const { return World().lossyScale; }

// Multiplying on the right turns about the object's own axes; normalising stops rounding errors
// from building up over many calls.
void Transform::Rotate(glm::vec3 degrees) { localRotation = glm::normalize(localRotation * FromEuler(degrees)); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(World().localToWorld * glm::vec4(local, 1));
}

// Inverts the matrix once per recompute, on first use; no scale in the chain may be zero.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  Refresh();
  if (!inverseKnown_) {
    inverseWorld_ = glm::inverse(world_.localToWorld);
    inverseKnown_ = true;
  }
  return glm::vec3(inverseWorld_ * glm::vec4(world, 1));
}

}  // namespace engine
