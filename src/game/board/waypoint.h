// A point of the road that the character walks through. Waypoints of touching pieces
// overlap and link both ways; a piece's own links are listed where it is built.
//
//   centre.connectedTo.push_back(&end);   // a link inside one piece, both directions listed
//   wp.Inspect();                         // "Waypoint N @ (1.5, 0.0, -3.0)"
#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/core/ref.h"

class Waypoint : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Waypoint"; }

  // May hold an entry more than once: one per overlap that began and has not ended.
  std::vector<engine::Ref<Waypoint>> connectedTo;
  bool labeled = false;  // set once the route search has expanded it; never cleared

  glm::vec3 Position() const;
  std::string Inspect() const;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
