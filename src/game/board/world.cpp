/*
 * Lays out copies of the marker template in a square grid.
 */
#include "game/board/world.h"

#include "engine/scene/scene.h"

void World::GenerateWorldMarkers() {
  // These floats are exact in binary, so the loop does reach 7.5.
  for (float x = MARKER_FIRST; x <= MARKER_LAST; x += MARKER_STEP) {
    for (float z = MARKER_FIRST; z <= MARKER_LAST; z += MARKER_STEP) {
      gameObject().scene().Instantiate(worldMarkerTemplate, nodeWorldMarkers.Get(), {x, 0, z}, glm::quat(1, 0, 0, 0));
    }
  }
}
