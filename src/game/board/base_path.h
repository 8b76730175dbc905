// Marks a base (start, middle or end of a level's road) and names the waypoint where the
// route starts or ends.
#pragma once
#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "game/board/waypoint.h"

class BasePath : public engine::Component {
 public:
  std::string_view TypeName() const override { return "BasePath"; }

  engine::Ref<Waypoint> centerWaypoint;
};
