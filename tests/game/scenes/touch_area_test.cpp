// How large the floating pieces are to a finger: measured with the game's own touch ray cast
// over the screen of a 6-inch phone at 9:16, for every level's offered pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "game/board/path.h"
#include "game/game_registry.h"
#include "support/level_play.h"

namespace {

constexpr int LEVEL_COUNT = 30;
constexpr glm::vec2 SCREEN{1080, 1920};
// A 6-inch diagonal over the screen's diagonal in pixels.
const float MM_PER_PIXEL = 6 * 25.4f / glm::length(SCREEN);
constexpr float FINGER_MM = 9;
constexpr float STEP = 2;  // pixels between two probes

struct TouchArea : ::testing::Test {
  TouchArea() { ResetGameStatics(); }
  ~TouchArea() override { ResetGameStatics(); }
};

const engine::GameObject* PieceUnder(engine::Engine& e, glm::vec2 point) {
  engine::RaycastHit hit;
  const engine::Ray ray = engine::Camera::Main(e.scene())->ScreenPointToRay(point, e.screen());
  if (!e.physics().Raycast(e.scene(), ray, hit) || !hit.object || !hit.object->GetComponent<Path>()) return nullptr;
  return hit.object;
}

// Millimetres from `centre` along `direction` both ways over which a press picks `piece`.
float ReachMm(engine::Engine& e, const engine::GameObject& piece, glm::vec2 centre, glm::vec2 direction) {
  float pixels = 0;
  for (float sign : {-1.0f, 1.0f}) {
    for (float d = STEP; d < SCREEN.y; d += STEP) {
      if (PieceUnder(e, centre + sign * d * direction) != &piece) break;
      pixels += STEP;
    }
  }
  return pixels * MM_PER_PIXEL;
}

TEST_F(TouchArea, EveryFloatingPieceTakesAFingerWideAreaOfItsOwn) {
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    SCOPED_TRACE("lv" + std::to_string(level));
    platform::HeadlessOptions o;
    o.screen = {static_cast<int>(SCREEN.x), static_cast<int>(SCREEN.y)};
    platform::HeadlessDriver game(std::move(o));
    LevelPlay::Start(game, level);
    engine::Engine& e = game.engine();
    for (const engine::GameObject* piece : LevelPlay::Manager(e)->nodeFloatingPaths->Children()) {
      if (!piece->ActiveSelf()) continue;
      SCOPED_TRACE(piece->name);
      const glm::vec2 centre = game.ScreenPointOf(piece->GetComponent<Path>()->floatingTouch->transform().Position());
      ASSERT_EQ(PieceUnder(e, centre), piece);
      EXPECT_GE(ReachMm(e, *piece, centre, {1, 0}), FINGER_MM);
      EXPECT_GE(ReachMm(e, *piece, centre, {0, 1}), FINGER_MM);
    }
  }
}

}  // namespace
