// Player habits that once lost a piece or turned the board by accident, each played through
// the same input path as a player's: raw touches in a headless engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/game_registry.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"
#include "game/play/finger_gestures.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_test_access.h"
#include "game/play/world_swipe_detector.h"
#include "support/level_harness.h"
#include "support/level_play.h"
#include "game/scenes/level_scene.h"

namespace {

using Access = GameManagerTestAccess;
constexpr int FIRST = platform::HeadlessDriver::GESTURE_FINGER;
constexpr int SECOND = platform::HeadlessDriver::SECOND_FINGER;

struct PlayFeel : ::testing::Test {
  PlayFeel() { ResetGameStatics(); }
  ~PlayFeel() override { ResetGameStatics(); }

  engine::Engine& e() { return game.engine(); }
  GameManager& manager() { return *LevelPlay::Manager(e()); }
  // Looks the piece up by name on each call, so no pointer is kept across a scene load. The piece
  // must exist, as the result is dereferenced at once.
  Path& PathOf(const char* name) { return *LevelPlay::Find(e(), name)->GetComponent<Path>(); }
  float WorldYaw() { return LevelPlay::Find(e(), LevelScene::WORLD)->transform().EulerAngles().y; }
  glm::vec2 At(const char* piece) { return game.ScreenPointOf(*LevelPlay::Find(e(), piece)); }
  glm::vec2 AtCell(glm::vec3 boardCell) { return game.ScreenPointOf(LevelPlay::BoardCell(e(), boardCell)); }

  // Where a piece may be once every finger is up: on a cell of the board, or floating at home.
  ::testing::AssertionResult AtRest(const char* name) { return LevelPlay::AtRest(e(), PathOf(name), homes); }
  // After LevelPlay::Start: every offered piece still floats at home.
  void Start(int level) {
    LevelPlay::Start(game, level);
    homes = LevelPlay::Homes(e());
  }

  platform::HeadlessDriver game;
  std::map<std::string, glm::vec3> homes;
};

// Level 1 offers one piece, the cross, and plays without a tutorial here.
TEST_F(PlayFeel, APiecePressedBeforeItHasPoppedInStillPopsInAndJoinsRoads) {
  tools::LevelSession::LoadLevel(e(), 1);
  // Short enough that the piece has not popped in yet, so the first drag must find nothing to pick
  // up.
  game.Seconds(0.3);
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e(), LevelScene::TUTORIAL_CELL), 0.2);
  EXPECT_TRUE(PathOf("Cross1").floating) << "an invisible piece cannot be picked up";
  game.Seconds(tools::LevelSession::PiecesReadySeconds(1));
  Path& cross = PathOf("Cross1");
  // The early press must not have cut the pop-in short: the model has grown and its connectors are
  // on. The second drag then proves that the piece joins roads by solving the level.
  EXPECT_GT(cross.model->transform().localScale.x, 0.5f);
  EXPECT_TRUE(cross.connectors->ActiveSelf());
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e(), LevelScene::TUTORIAL_CELL));
  game.Seconds(0.15);
  EXPECT_TRUE(LevelPlay::Solved());
}

TEST_F(PlayFeel, ASecondFingerOnTheGroundDuringADragLeavesThePieceToTheFirst) {
  Start(1);
  const glm::vec2 beyond = AtCell({12, 0, 0.5f});
  game.Down(At("Cross1"), FIRST);
  game.Frames(2);
  game.Move(beyond, FIRST);
  game.Frames(2);
  game.Down(AtCell({-4.5f, 0, 4.5f}), SECOND);  // empty ground
  game.Frames(2);
  EXPECT_TRUE(manager().selectedPath) << "the drag keeps its piece";
  game.Up(beyond, FIRST);
  game.Frames(2);
  game.Up(AtCell({-4.5f, 0, 4.5f}), SECOND);
  game.Seconds(0.2);
  EXPECT_TRUE(AtRest("Cross1"));
}

// A second finger away from the board, where its ray meets the ground far off the board, once
// took the piece along, sent it home on its lift and left the first finger's lift to snap a
// floating piece onto a cell.
TEST(PlayFeelTwoFingers, ASecondFingerOffTheBoardNeverTakesTheDraggedPiece) {
  struct Case {
    const char* where;
    glm::vec3 ground;  // world point under the second finger
    int heldFrames;
  };
  const Case cases[] = {
      {"above the board", {14, 0, 14}, 1},
      {"beside the board", {9.3f, 0, -9.3f}, 1},
      {"above the board, held", {14, 0, 14}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    LevelHarness g;
    LevelPlay::Start(g, 7);
    const std::map<std::string, glm::vec3> start = LevelPlay::Homes(g.engine());
    GameManager& m = *LevelPlay::Manager(g.engine());
    Path* piece = nullptr;
    for (engine::GameObject* child : m.nodeFloatingPaths->Children()) {
      if (!piece && child->ActiveSelf()) piece = child->GetComponent<Path>();
    }
    ASSERT_NE(piece, nullptr);
    const glm::vec3 cell = LevelPlay::BoardCell(g.engine(), {1.5f, 0, 1.5f});
    const glm::vec2 second = g.ScreenPointOf(c.ground);
    ASSERT_TRUE(second.x > 0 && second.x < 1080 && second.y > 0 && second.y < 1920) << "on screen";
    g.Down(g.ScreenPointOf(piece->gameObject()), FIRST);
    g.Frames(2);
    g.Move(g.ScreenPointOf(cell) + glm::vec2(20, 10), FIRST);
    g.Frames(2);
    g.Down(second, SECOND);
    g.Frames(c.heldFrames);
    g.Up(second, SECOND);
    g.Frames(3);
    g.Move(g.ScreenPointOf(cell), FIRST);
    g.Frames(2);
    g.Up(g.ScreenPointOf(cell), FIRST);
    g.Seconds(0.3);
    EXPECT_TRUE(LevelPlay::AtRest(g.engine(), *piece, start));
    EXPECT_FALSE(piece->floating) << "the first finger dropped it on the board";
    EXPECT_NEAR(glm::distance(piece->transform().Position(), cell), 0, 1e-3f) << "where the first finger let go";
  }
}

// A second finger's turn can close the road while the first still holds the piece between
// cells: the win sets the held piece down on its cell, as its lift would have.
TEST_F(PlayFeel, AWinWhileAPieceIsHeldSetsItDownOnItsCell) {
  Start(1);
  const glm::vec3 cell = LevelPlay::BoardCell(e(), LevelScene::TUTORIAL_CELL);
  game.Down(At("Cross1"), FIRST);
  game.Frames(2);
  game.Move(game.ScreenPointOf(cell + glm::vec3(0.25f, 0, 0.15f)), FIRST);
  game.Frames(2);
  ASSERT_FALSE(PathOf("Cross1").RestsOnCell()) << "held between cells";
  const glm::vec2 button =
      LevelPlay::Find(e(), LevelScene::BUTTON_ROTATE_PATH_RIGHT)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
  game.Down(button, SECOND);
  game.Frames(1);
  game.Up(button, SECOND);
  game.Seconds(0.5);
  ASSERT_TRUE(manager().IsWinning()) << "the turn's check closed the road";
  EXPECT_TRUE(PathOf("Cross1").RestsOnCell());
  EXPECT_NEAR(glm::distance(PathOf("Cross1").transform().Position(), cell), 0, 1e-3f);
  game.Up(game.ScreenPointOf(cell), FIRST);
  game.Frames(2);
  EXPECT_TRUE(AtRest("Cross1"));
}

// Level 1's cross pops in 0.7 s after the start and joins roads half a second later, unless
// it is placed first.
TEST_F(PlayFeel, APiecePressedWhilePoppingInAndDroppedOnTheWinningCellWinsAtOnce) {
  tools::LevelSession::LoadLevel(e(), 1);
  game.Seconds(0.75);
  Path& cross = PathOf("Cross1");
  ASSERT_TRUE(cross.HasPopped());
  ASSERT_FALSE(cross.connectors->ActiveSelf()) << "still popping in";
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e(), LevelScene::TUTORIAL_CELL), 0.1);
  ASSERT_FALSE(cross.floating);
  game.Seconds(GameManager::WORLD_ROT_TIME / 2);  // the check is due 0.1 s after the drop
  EXPECT_TRUE(LevelPlay::Solved());
  EXPECT_TRUE(manager().IsWinning());
}

// Two fingers that spread quickly, as a short pinch does: each lifting finger moved far and
// fast enough to count as a swipe on its own.
TEST_F(PlayFeel, AQuickPinchOrTwoFingersNeverTurnTheBoard) {
  Start(1);
  const float yaw = WorldYaw();
  const glm::vec2 centre = AtCell({-1.5f, 0, 1.5f});
  game.Pinch(centre, 200, 700, 0.3);
  game.Seconds(0.5);
  game.Pinch(centre, 700, 150, 0.15);
  game.Seconds(0.5);
  // One finger resting while the other flicks.
  game.Down(centre, SECOND);
  game.Drag(centre + glm::vec2(0, 100), centre + glm::vec2(500, 100), 0.1);
  game.Up(centre, SECOND);
  game.Seconds(0.5);
  EXPECT_EQ(WorldYaw(), yaw);
  EXPECT_EQ(Access::RotateWorldCount(manager()), 0);
  // A one-finger flick still turns it.
  game.Drag(centre, centre + glm::vec2(500, 0), 0.1);
  game.Seconds(0.5);
  EXPECT_EQ(Access::RotateWorldCount(manager()), 1);
}

// Ten thousand fingers, each with its own id, in crowds that come and go, some on the piece:
// what the swipe detection remembers of them never outgrows the fingers on the screen, and a
// lone flick afterwards still turns the board.
TEST_F(PlayFeel, ThousandsOfFingersLeaveNoMoreRememberedStartsThanFingersDown) {
  Start(1);
  const WorldSwipeDetector& swipes = *e().scene().FindFirst<WorldSwipeDetector>();
  const glm::vec2 piece = At("Cross1");
  const glm::vec2 empty = AtCell({-1.5f, 0, 1.5f});
  std::size_t most = 0;
  const auto frame = [&] {
    game.Frames(1);
    most = std::max(most, swipes.RememberedFingers());
    EXPECT_LE(swipes.RememberedFingers(), game.touch().GetFingers().size());
  };
  const auto at = [&](int finger) { return finger % 7 == 0 ? piece : empty; };
  const int CROWD = 50;
  for (int first = 10; first < 10 + 10000; first += CROWD) {
    for (int finger = first; finger < first + CROWD; ++finger) game.Down(at(finger), finger);
    frame();
    // Half lift at once, half a frame later.
    for (int finger = first; finger < first + CROWD; finger += 2) game.Up(at(finger), finger);
    frame();
    for (int finger = first + 1; finger < first + CROWD; finger += 2) game.Up(at(finger), finger);
    frame();
  }
  EXPECT_EQ(most, static_cast<std::size_t>(CROWD)) << "they were remembered while down";
  EXPECT_EQ(swipes.RememberedFingers(), 0u);
  game.Seconds(1);
  const int turns = Access::RotateWorldCount(manager());
  game.Drag(empty, empty + glm::vec2(500, 0), 0.1);
  game.Seconds(0.5);
  EXPECT_EQ(Access::RotateWorldCount(manager()), turns + 1);
}

TEST_F(PlayFeel, APieceDroppedWhileTheBoardTurnsEndsOnACellOfTheTurnedBoard) {
  Start(1);
  game.Down(At("Cross1"), FIRST);
  game.Frames(2);
  game.Move(AtCell({1.2f, 0, -1.7f}), FIRST);
  game.Frames(2);
  manager().HandleFingerSwipe({-300, 0});  // as the swipe detection would: the board turns right
  game.Seconds(GameManager::WORLD_ROT_TIME / 2);
  ASSERT_FALSE(manager().interactable) << "mid-turn";
  game.Up(AtCell({1.2f, 0, -1.7f}), FIRST);
  game.Seconds(GameManager::WORLD_ROT_TIME);
  EXPECT_TRUE(AtRest("Cross1"));
  const glm::vec3 at = PathOf("Cross1").transform().Position();
  for (float v : {at.x, at.z}) EXPECT_NEAR(std::abs(v), std::abs(v) < 3 ? 1.5f : 4.5f, 1e-3f) << "world grid too";
}

TEST_F(PlayFeel, ADragThatEndsOverAControlStillDropsThePiece) {
  Start(1);
  engine::GameObject* button = LevelPlay::Find(e(), LevelScene::BUTTON_ROTATE_PATH_RIGHT);
  game.Down(At("Cross1"), FIRST);
  game.Frames(2);
  game.Move(AtCell({1.0f, 0, 1.0f}), FIRST);
  game.Frames(2);
  const glm::vec2 overButton = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
  game.Move(overButton, FIRST);
  game.Frames(2);
  game.Up(overButton, FIRST);
  game.Seconds(0.3);
  EXPECT_TRUE(AtRest("Cross1"));
  EXPECT_EQ(Access::RotatePathCount(manager()), 0) << "the lift is no press of the control";
}

TEST_F(PlayFeel, APieceHeldStillShowsAnArrowOutOfEachOpenSideUntilItMovesOrIsLetGo) {
  LevelPlay::Start(game, 8);
  const char* name = "Corner1";
  const glm::vec2 cell = AtCell({1.5f, 0, 1.5f});
  game.Down(At(name), FIRST);
  game.Frames(1);
  game.Move(cell, FIRST);
  game.Frames(1);
  Path& piece = PathOf(name);
  const engine::GameObject& arrows = *piece.openSidesView;
  game.Seconds(0.2);
  EXPECT_FALSE(arrows.ActiveSelf()) << "not yet: the finger has only just stopped";
  game.Seconds(0.3);
  ASSERT_TRUE(arrows.ActiveSelf());
  // One arrow per open side, each pointing out of the piece through that side.
  ASSERT_EQ(arrows.Children().size(), 2u);
  for (const engine::GameObject* arrow : arrows.Children()) {
    const glm::vec3 out = arrow->transform().Position() - piece.transform().Position();
    const glm::vec3 pointing = arrow->transform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::length(glm::vec2(out.x, out.z)), PieceKit::JOINT_DISTANCE, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(out.x, out.z)), glm::vec2(pointing.x, pointing.z)), 0.99f);
  }
  game.Move(cell + glm::vec2(60, 0), FIRST);
  game.Frames(1);
  EXPECT_FALSE(arrows.ActiveSelf()) << "moving hides them";
  game.Seconds(FingerGestures::HOLD_SECONDS - 0.05);
  EXPECT_FALSE(arrows.ActiveSelf()) << "a full hold again before they come back";
  game.Seconds(0.1);
  EXPECT_TRUE(arrows.ActiveSelf());
  // A slow drag, a few pixels a frame, never holds still long enough to show them.
  int shownFrames = 0;
  for (int i = 1; i <= 90; ++i) {
    game.Move(cell + glm::vec2(60 - 4 * i, 0), FIRST);
    game.Frames(1);
    if (i * 4 > FingerGestures::HOLD_SLACK_PIXELS && arrows.ActiveSelf()) ++shownFrames;
  }
  EXPECT_EQ(shownFrames, 0) << "no flicker on a slow drag";
  game.Up(cell + glm::vec2(-300, 0), FIRST);
  game.Frames(1);
  EXPECT_FALSE(arrows.ActiveSelf()) << "letting go hides them";
}

// What a player sees of a level at rest, bobbing heights aside.
struct PieceState {
  std::string name;
  bool active;
  bool floating;
  std::string parent;
  float x, z, yaw, scale;
  // Compares the floats exactly, so a restart has to reproduce positions, yaw and scale to the
  // last bit.
  bool operator==(const PieceState&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to print a readable state
// when a comparison fails, so it must stay beside PieceState.
void PrintTo(const PieceState& p, std::ostream* out) {
  *out << p.name << (p.active ? "" : " hidden") << (p.floating ? " floating" : " placed") << " in " << p.parent << " at ("
       << p.x << ", " << p.z << ") yaw " << p.yaw << " scale " << p.scale;
}

// Lists floating pieces first and then those on the board, hidden ones included. The order counts
// when two lists are compared, and every child of both nodes is expected to carry a Path.
std::vector<PieceState> Pieces(GameManager& m) {
  std::vector<PieceState> pieces;
  std::vector<Path*> all;
  for (const auto* node : {m.nodeFloatingPaths.Get(), m.nodeWorldPaths.Get()}) {
    for (engine::GameObject* child : node->Children()) all.push_back(child->GetComponent<Path>());
  }
  for (Path* p : all) {
    const engine::Transform& t = p->transform();
    pieces.push_back({p->gameObject().name, p->gameObject().ActiveSelf(), p->floating, p->gameObject().Parent()->name,
                      t.Position().x, t.Position().z, t.EulerAngles().y, t.localScale.x});
  }
  return pieces;
}

TEST_F(PlayFeel, RestartPlaysTheLevelAgainFromItsExactStart) {
  LevelPlay::Start(game, 8);
  const std::vector<PieceState> start = Pieces(manager());
  const float startYaw = WorldYaw();
  // Takes the first piece that is shown; hidden ones are in the list too and could not be dragged.
  const auto offered = std::find_if(start.begin(), start.end(), [](const PieceState& p) { return p.active; });
  ASSERT_NE(offered, start.end());

  LevelPlay::DragPiece(game, offered->name, LevelPlay::BoardCell(e(), {1.5f, 0, 1.5f}));
  LevelPlay::TurnSelected(game, 1);
  game.Tap(AtCell({-4.5f, 0, -4.5f}));  // back to world mode
  LevelPlay::TurnWorld(game, 1);
  // Makes sure the moves really changed something, or the comparison after the restart would prove
  // nothing.
  ASSERT_NE(Pieces(manager()), start);
  ASSERT_GT(Access::RotateWorldCount(manager()), 0);

  // By instance id: the fresh manager may well be built where the freed one stood.
  const int played = manager().GetInstanceID();
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_RESTART));
  // Two seconds of game time bound the wait, so a restart that does nothing fails the assertion
  // below instead of looping for ever.
  const double limit = e().clock().exactTime + 2;
  while (manager().GetInstanceID() == played && e().clock().exactTime < limit) game.Frames(1);
  ASSERT_NE(manager().GetInstanceID(), played) << "a fresh scene";
  // Read as soon as the new manager is seen, before the wait for the pop-in moves the clock on;
  // the new start time is held against it.
  const float loaded = e().clock().time;
  // Scale is part of the compared state, so the pieces must have finished popping in.
  game.Seconds(tools::LevelSession::PiecesReadySeconds(tools::LevelSession::ShownPieces(manager())));
  EXPECT_EQ(Pieces(manager()), start);
  EXPECT_EQ(WorldYaw(), startYaw);
  EXPECT_EQ(Access::RotateWorldCount(manager()), 0);
  EXPECT_EQ(Access::RotatePathCount(manager()), 0);
  EXPECT_EQ(Access::PickUpPathCount(manager()), 0);
  EXPECT_NEAR(Access::StartTime(manager()), loaded, 0.02f) << "the timer starts again";
  EXPECT_EQ(GameManager::levelNum, 8);
}

}  // namespace
