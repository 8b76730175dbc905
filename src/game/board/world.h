// The rotatable board. It can lay out world markers on the 6x6 grid around and over the
// 4x4 snap cells; nothing calls that during play.
//
//   world.worldMarkerTemplate = PieceKit::WorldMarker();
//   world.nodeWorldMarkers = markersNode;
//   world.GenerateWorldMarkers();   // 36 markers at x, z in -7.5, -4.5, ... 7.5
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/core/ref.h"

class World : public engine::Component {
 public:
  static constexpr int SIZE = 10;

  std::string_view TypeName() const override { return "World"; }

  engine::Template worldMarkerTemplate;
  engine::Ref<engine::GameObject> nodePaths;
  engine::Ref<engine::GameObject> nodeWorldMarkers;

  void GenerateWorldMarkers();

 private:
  static constexpr float MARKER_FIRST = -7.5f;
  static constexpr float MARKER_LAST = 7.5f;
  static constexpr float MARKER_STEP = 3;
};
