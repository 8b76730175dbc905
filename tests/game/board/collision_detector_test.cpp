/*
 * Lays three pieces on one spot and moves two of them off in turn, checking that a piece's invalid
 * view stays lit until nothing overlaps it any more.
 */
#include <gtest/gtest.h>

#include "game/board/collision_detector.h"
#include "support/game_fixture.h"
#include "game/board/path.h"

namespace {

using engine::GameObject;

TEST(CollisionDetector, PieceOverlappingTwoModelsStaysInvalidUntilBothHaveLeft) {
  GameFixture f;
  GameObject& a = f.Lay(f.kit.straight, {1.5f, 0, 1.5f});
  GameObject& b = f.Lay(f.kit.corner, {1.5f, 0, 1.5f});
  GameObject& c = f.Lay(f.kit.tee, {1.5f, 0, 1.5f});
  f.Frames(1);
  GameObject& view = *a.GetComponent<Path>()->invalidView;
  EXPECT_TRUE(view.ActiveSelf());
  b.transform().SetPosition({-1.5f, 0, 1.5f});
  f.Frames(1);
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_FALSE(b.GetComponent<Path>()->invalidView->ActiveSelf());
  c.transform().SetPosition({4.5f, 0, 1.5f});
  f.Frames(1);
  EXPECT_FALSE(view.ActiveSelf());

  // Without an owner every overlap is ignored.
  b.GetComponent<Path>()->model->GetComponent<CollisionDetector>()->owner = nullptr;
  // Without an owner b's detector lights nothing on b, while a's detector still notices b and
  // lights a's view.
  b.transform().SetPosition({1.5f, 0, 1.5f});
  f.Frames(1);
  EXPECT_FALSE(b.GetComponent<Path>()->invalidView->ActiveSelf());
  EXPECT_TRUE(view.ActiveSelf());
}

}  // namespace
