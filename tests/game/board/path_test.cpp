/*
 * Drives one Path component through the states of a piece: bobbing at home, set on the board,
 * dragged, snapped to a cell or sent back, with its flashes, views and turns along the way. Each
 * test builds its own PieceFixture, so no state passes between tests. The results of Place, Move
 * and SnapPosition are checked at once, while bobbing, popping and the end of a flash need Frames
 * or Seconds to let engine time pass. Bobbing speed and direction are read through PathTestAccess
 * and compared with the movement seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"
#include "game/effects/rect_effect.h"

struct PathTestAccess {
  static float SpeedFactor(const Path& p) { return p.floatSpeedFactor; }
  static int Direction(const Path& p) { return p.floatDirection; }
};

namespace {

using engine::GameObject;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

// A floating piece under its own node, as the level scene holds them.
struct PieceFixture : GameFixture {
  explicit PieceFixture(double step = 1.0 / 60) : GameFixture(step) {
    floatingNode = &engine().scene().CreateObject("Floating Paths");
    board = &engine().scene().CreateObject("Board Paths");
    piece = &Spawn(kit.straight, home, 30, floatingNode);
    path = piece->GetComponent<Path>();
  }
  // Initialised before the constructor body runs, which already needs it for Spawn. Its height of
  // 2.5 lies in the bobbing band, unlike the 5 used further down.
  glm::vec3 home{12, 2.5f, -3};
  GameObject* floatingNode;
  GameObject* board;
  GameObject* piece;
  Path* path;
};

TEST(Path, PlaceLandsOnTheBoardAndSnapsTiesToTheSmallerCell) {
  PieceFixture f;
  EXPECT_TRUE(f.path->floating);
  // A scale other than 1 beforehand shows that Place itself resets it.
  f.piece->transform().localScale = glm::vec3(0.8f);
  // Zero is 1.5 away from both -1.5 and 1.5, and the tie goes to the smaller centre on each axis.
  f.path->Place(f.board, {0, 0, 0});
  EXPECT_FALSE(f.path->floating);
  EXPECT_EQ(f.piece->Parent(), f.board);
  EXPECT_EQ(f.piece->transform().localScale, glm::vec3(1));
  EXPECT_TRUE(Near(f.piece->transform().Position(), {-1.5f, 0, -1.5f}));
}

TEST(Path, SnapPicksTheNearestCellAtHeightZeroAndKeepsTheBoardEdge) {
  struct Case {
    float in;
    float out;
  };
  // Cell centres lie at -4.5, -1.5, 1.5 and 4.5. A tie goes down, so 3 gives 1.5 and -3 gives
  // -4.5. The limits -9 and 9 still count as on the board.
  const Case cases[] = {{0, -1.5f}, {3, 1.5f},  {-3, -4.5f},   {7, 4.5f},     {-8.9f, -4.5f}, {9, 4.5f},
                        {-9, -4.5f}, {1.5f, 1.5f}, {-6, -4.5f}, {5.99f, 4.5f}, {-0.01f, -1.5f}};
  PieceFixture f;
  f.path->Place(f.board, {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // Move takes an absolute position: were it an offset, -3 after the previous 1.5 would snap to
    // -1.5, not -4.5. The height of 4 is there for the snap to remove.
    f.path->Move({c.in, 4, c.in});
    f.path->SnapPosition();
    glm::vec3 p = f.piece->transform().Position();
    EXPECT_EQ(p.x, c.out);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, c.out);
    EXPECT_EQ(f.piece->Parent(), f.board);
  }
}

TEST(Path, DropBeyondTheBoardFliesHomeWithItsParentScaleAndANewSpeed) {
  // Leaving the board on one axis is enough, and 9.001 is just past the last accepted 9.
  const glm::vec3 drops[] = {{9.001f, 0, 0}, {0, 0, -9.001f}, {-9.5f, 0, 3}, {2, 0, 9.5f}};
  for (glm::vec3 drop : drops) {
    PieceFixture f;
    f.path->Place(f.board, {0, 0, 0});
    f.path->Rotate(90);
    glm::quat turned = f.piece->transform().Rotation();

    // A second generator with the same seed predicts the speed. The piece's draw must be the first
    // after Seed, so another draw from the engine's generator ahead of it would break the
    // comparison.
    engine::Random expected(77);
    f.engine().random().Seed(77);
    f.path->Move(drop);
    f.path->SnapPosition();

    EXPECT_TRUE(Near(f.piece->transform().Position(), f.home));
    EXPECT_EQ(f.piece->Parent(), f.floatingNode);
    EXPECT_EQ(f.piece->transform().localScale, glm::vec3(0.8f));
    EXPECT_TRUE(f.path->floating);
    EXPECT_LT(engine::AngleBetween(f.piece->transform().Rotation(), turned), 1e-3f);
    EXPECT_FLOAT_EQ(PathTestAccess::SpeedFactor(*f.path), static_cast<float>(expected.Range(50, 100)) * 0.01f);
  }
}

TEST(Path, DropFlashOfAPieceSentHomeShowsAtHomeUnderTheFloatingNode) {
  PieceFixture f;
  f.path->Place(f.board, {0, 0, 0});
  f.path->Move({20, 0, 0});
  // This has to come before the flash: it sends the piece home, and the flash is expected there,
  // not at the drop point x = 20.
  f.path->SnapPosition();
  f.path->PlayRectEffectFloatUp();
  auto flashes = f.floatingNode->GetComponentsInChildren<RectEffect>();
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0]->gameObject().Parent(), f.floatingNode);
  EXPECT_TRUE(Near(flashes[0]->transform().Position(), f.home));
  // The template's own rotation, not the piece's.
  EXPECT_LT(engine::AngleBetween(flashes[0]->transform().Rotation(), engine::FromEuler({90, 0, 0})), 1e-3f);
}

TEST(Path, PickUpFlashIsAChildThatKeepsItsOwnPlacementAndGoesAway) {
  PieceFixture f;
  f.path->PlayRectEffectShrinkIn();
  auto flashes = f.piece->GetComponentsInChildren<RectEffect>();
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0]->gameObject().Parent(), f.piece);
  EXPECT_EQ(flashes[0]->transform().localPosition, glm::vec3(0, PieceKit::FLASH_LIFT, 0));
  f.Seconds(RectEffect::SHRINK_IN_TIME + 0.05);
  EXPECT_TRUE(f.piece->GetComponentsInChildren<RectEffect>().empty());
}

TEST(Path, BobbingStaysWithinItsBoundsAndTurnsAtThem) {
  // The coarse step lets the 200 frames cover 20 seconds, time for several turns.
  PieceFixture f(0.1);
  float lowest = 10, highest = -10;
  int turns = 0;
  int direction = PathTestAccess::Direction(*f.path);
  for (int i = 0; i < 200; ++i) {
    float before = f.piece->transform().Position().y;
    f.Frames(1);
    float y = f.piece->transform().Position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    if (PathTestAccess::Direction(*f.path) != direction) {
      EXPECT_EQ(y, before) << "the turning frame does not move";
      direction = PathTestAccess::Direction(*f.path);
      ++turns;
    } else {
      // The factor is a speed in units per second: 0.8 moves the piece by 0.08 in a frame of 0.1
      // seconds.
      EXPECT_NEAR(std::abs(y - before), PathTestAccess::SpeedFactor(*f.path) * 0.1f, 1e-4f);
    }
  }
  EXPECT_GE(lowest, Path::FLOATING_MIN_Y);
  EXPECT_LE(highest, Path::FLOATING_MAX_Y);
  EXPECT_GT(turns, 3);
  EXPECT_NEAR(f.piece->transform().Position().x, f.home.x, 1e-5f);
}

TEST(Path, PieceOutsideTheBobbingBandNeverMoves) {
  PieceFixture f;
  // From 5 a small step either way still ends outside the band, so each frame flips the direction
  // and the height stays put.
  f.piece->transform().SetPosition({12, 5, -3});
  for (int i = 0; i < 5; ++i) {
    int before = PathTestAccess::Direction(*f.path);
    f.Frames(1);
    EXPECT_EQ(PathTestAccess::Direction(*f.path), -before);
    EXPECT_EQ(f.piece->transform().Position().y, 5);
  }
}

TEST(Path, PlacedPieceDoesNotBob) {
  PieceFixture f;
  f.path->Place(f.board, {4, 3, 4});
  f.Frames(10);
  EXPECT_EQ(f.piece->transform().Position().y, 0);
}

TEST(Path, InvalidViewFollowsTheListWithDuplicates) {
  PieceFixture f;
  GameObject& other = f.engine().scene().CreateObject("Other");
  auto& a = other.AddComponent<engine::BoxCollider>();
  auto& b = other.AddComponent<engine::BoxCollider>();
  GameObject& view = *f.path->invalidView;

  f.path->RemoveInvalidCollision(a);
  EXPECT_FALSE(view.ActiveSelf());
  f.path->AddInvalidCollision(a);
  // Each add makes an entry and each removal takes out one, so a, a, b less one a and b leaves an
  // a.
  f.path->AddInvalidCollision(a);
  f.path->AddInvalidCollision(b);
  EXPECT_TRUE(view.ActiveSelf());
  f.path->RemoveInvalidCollision(a);
  f.path->RemoveInvalidCollision(b);
  EXPECT_TRUE(view.ActiveSelf()) << "a is still listed once";
  f.path->HideInvalidView();
  EXPECT_FALSE(view.ActiveSelf());
  f.path->RemoveInvalidCollision(b);  // absent: the list keeps a, the view is refreshed
  EXPECT_TRUE(view.ActiveSelf());
  f.path->RemoveInvalidCollision(a);
  EXPECT_FALSE(view.ActiveSelf());
  // The list is empty here, so the direct call shows the view without any collision behind it.
  f.path->ShowInvalidView();
  EXPECT_TRUE(view.ActiveSelf());

  f.path->invalidView = nullptr;  // an empty view is skipped
  f.path->AddInvalidCollision(a);
  f.path->ShowInvalidView();
  EXPECT_TRUE(view.ActiveSelf());
}

TEST(Path, TurnsAboutItsOwnVerticalAxis) {
  PieceFixture f;
  glm::quat start = f.piece->transform().Rotation();
  for (int i = 0; i < 9; ++i) f.path->Rotate(10);
  // Nine turns of 10 add up to 90. The turn stands to the right of start in the product, which
  // makes it a turn about the piece's own axis.
  EXPECT_LT(engine::AngleBetween(f.piece->transform().Rotation(), start * engine::Yaw(90)), 0.1f);
  f.path->RotateLeft();
  EXPECT_LT(engine::AngleBetween(f.piece->transform().Rotation(), start), 0.1f);
  f.path->RotateRight();
  f.path->RotateRight();
  EXPECT_LT(engine::AngleBetween(f.piece->transform().Rotation(), start * engine::Yaw(180)), 0.1f);
}

TEST(Path, TranslateMapsTheScreenOntoTheTurnedBoard) {
  PieceFixture f;
  f.path->Place(f.board, {1.5f, 0, 1.5f});
  // 200 pixels up add 2 to both x and z; the 100 to the right further down add 1 to x and take 1
  // from z. That is 0.01 units per pixel on each axis, with no snapping.
  f.path->Translate({100, 100}, {100, 300});  // up the screen
  EXPECT_TRUE(Near(f.piece->transform().Position(), {3.5f, 0, 3.5f}));
  f.path->Translate({100, 100}, {200, 100});  // to the right
  EXPECT_TRUE(Near(f.piece->transform().Position(), {4.5f, 0, 2.5f}));
}

TEST(Path, SelectorAndHilight) {
  PieceFixture f;
  f.path->ShowSelector();
  EXPECT_TRUE(f.path->selector->ActiveSelf());
  f.path->HideSelector();
  EXPECT_FALSE(f.path->selector->ActiveSelf());

  // A second child of the same name shows that the highlight reaches both of them, not just the
  // first one found.
  GameObject& second = f.engine().scene().CreateObject("Center", f.piece);
  second.SetActive(false);
  GameObject& first = *f.piece->FindChild("Center");
  f.path->ShowHilight();
  for (GameObject* c : {&first, &second}) {
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(c->transform().localScale, glm::vec3(2));
  }
  f.path->HideHilight();
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(second.transform().localScale, glm::vec3(2));

  GameObject& bare = f.engine().scene().CreateObject("Bare");
  Path& barePath = bare.AddComponent<Path>();
  barePath.ShowHilight();  // no "Center" child: nothing happens
  EXPECT_TRUE(bare.Children().empty());
}

TEST(Path, PoppingGrowsTheModelAndJoinsRoadsHalfASecondLater) {
  PieceFixture f;
  EXPECT_FALSE(f.path->connectors->ActiveSelf()) << "a floating piece starts unconnected";
  f.path->model->transform().localScale = glm::vec3(0);
  f.path->StartPopping();
  // 0.45 seconds stops short of the half second and the further 0.06 passes it at 0.51, so the two
  // checks bracket the moment the connectors switch on.
  f.Seconds(0.45);
  EXPECT_FALSE(f.path->connectors->ActiveSelf());
  EXPECT_GT(f.path->model->transform().localScale.x, 0.99f);
  f.Seconds(0.06);
  EXPECT_TRUE(f.path->connectors->ActiveSelf());
  EXPECT_EQ(f.path->model->transform().localScale, glm::vec3(1));
}

}  // namespace
