/*
 * Wires up a World by hand, has it generate its markers under a given parent, and checks their
 * number, their order and the span of the grid.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "engine/scene/scene.h"
#include "game/board/piece_kit.h"
#include "game/board/world.h"

namespace {

using engine::GameObject;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

TEST(World, GeneratesThirtySixMarkersOverTheSixBySixGrid) {
  GameFixture f;
  GameObject& markers = f.engine().scene().CreateObject("Markers");
  World& world = f.engine().scene().CreateObject("World").AddComponent<World>();
  world.worldMarkerTemplate = PieceKit::WorldMarker();
  world.nodeWorldMarkers = &markers;
  world.GenerateWorldMarkers();
  ASSERT_EQ(markers.Children().size(), 36u);
  EXPECT_TRUE(Near(markers.Children()[0]->transform().Position(), {-7.5f, 0, -7.5f}));
  // z runs fastest: child i belongs at x = -7.5 + 3 * (i / 6) and z = -7.5 + 3 * (i % 6), so child
  // 6 is the first one at x = -4.5.
  EXPECT_TRUE(Near(markers.Children()[1]->transform().Position(), {-7.5f, 0, -4.5f}));
  EXPECT_TRUE(Near(markers.Children()[6]->transform().Position(), {-4.5f, 0, -7.5f}));
  EXPECT_TRUE(Near(markers.Children()[35]->transform().Position(), {7.5f, 0, 7.5f}));
}

}  // namespace
