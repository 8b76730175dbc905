// The level's character: a small winged forest spirit, CharacterArt::HEIGHT tall, facing +z, its
// local origin on the ground below it. The wings are separate meshes so they can flap.
//
//   body.mesh = art::CharacterBodyMesh();
//   rightWing: local position CharacterArt::WING_ROOT, mesh CharacterWingMesh();
//   leftWing:  local position WING_ROOT with x negated, local scale (-1, 1, 1), same mesh.
//   Flap by turning a wing about its local y axis (folding back) or z axis (beating).
#pragma once
#include <glm/vec3.hpp>

#include "engine/view/mesh.h"

namespace art {

struct CharacterArt {
  // The spirit is modelled half a unit across and grown by SCALE: big enough to follow on a
  // phone's screen as it flies the road, and with its wings spread (2.6 across) still
  // narrower than a road tile. While it waits it is shown smaller (CharacterMotion).
  static constexpr float SCALE = 2.8f;
  static constexpr glm::vec3 WING_ROOT{0.07f * SCALE, 0.4f * SCALE, -0.16f * SCALE};  // the right wing's hinge
  static constexpr float HEIGHT = 0.8f * SCALE;
};

engine::MeshPtr CharacterBodyMesh();
// The right wing, hinged at the local origin and spreading towards +x and up. Two-sided, so
// a mirrored copy serves as the left wing.
engine::MeshPtr CharacterWingMesh();

}  // namespace art
