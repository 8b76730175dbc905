/*
 * Plays level 1 through simulated touches and checks the built level scene piece by piece. Tests
 * about play start a headless driver, drag, swipe, pinch or tap, let game time pass, and then read
 * the board's yaw, the pieces' places and the win check's lines. Tests about layout load the scene
 * in a harness, some with four screen shapes and level text made up on the spot, and measure
 * projected rectangles. The level number and other game state are static, so it has to be reset
 * between games, and world positions must be taken again after the board has turned.
 */
#include "game/scenes/level_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/animator.h"
#include "engine/view/camera.h"
#include "engine/core/orientation.h"
#include "engine/ui/ui_components.h"
#include "game/art/board_meshes.h"
#include "game/board/character.h"
#include "game/board/collision_detector.h"
#include "game/board/connector.h"
#include "game/board/floating_pieces.h"
#include "game/board/path.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/effects/fader.h"
#include "game/effects/popper.h"
#include "support/level_harness.h"
#include "game/play/game_camera.h"
#include "game/theme/theme_manager.h"
#include "support/level_play.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/slide_out_panel.h"
#include "engine/services/preferences.h"

namespace {

// GameManager::levelNum and its like outlive a single engine. Resetting them before the body keeps
// an earlier test's values out, and resetting them afterwards keeps this test's values from the
// next one, even when an ASSERT ends the body early.
struct LevelSceneTest : ::testing::Test {
  LevelSceneTest() { ResetGameStatics(); }
  ~LevelSceneTest() override { ResetGameStatics(); }
};

// Yaw of the board in degrees. Level 1 starts at 90; a quarter turn to the right adds 90 and one
// to the left takes 90 away, so an expected 90 in these tests means that the board has not turned.
float WorldYaw(const engine::Engine& e) { return LevelPlay::Find(e, LevelScene::WORLD)->transform().EulerAngles().y; }

// --- Level 1, played through the same input path as a player's ---

TEST_F(LevelSceneTest, LevelOneIsSolvedByDraggingItsPieceOntoTheHighlightedCell) {
  platform::HeadlessDriver game;
  LevelPlay::Start(game, 1);
  engine::Engine& e = game.engine();
  ASSERT_EQ(tools::LevelSession::ShownPieces(*LevelPlay::Manager(e)), 1);
  EXPECT_FALSE(LevelPlay::Solved());

  // TUTORIAL_CELL is in the board's own coordinates, while a drag and the piece's position are in
  // world ones. The conversion uses the turn the board has at this moment, so it must come after
  // the start and would be stale after a turn.
  const glm::vec3 cell = LevelPlay::BoardCell(e, LevelScene::TUTORIAL_CELL);
  LevelPlay::DragPiece(game, "Cross1", cell);
  game.Seconds(0.15);

  const engine::GameObject* cross = LevelPlay::Find(e, "Cross1");
  EXPECT_NEAR(cross->transform().Position().x, cell.x, 1e-4f);
  EXPECT_NEAR(cross->transform().Position().z, cell.z, 1e-4f);
  // An ASSERT, because back() on an empty list in the next line would be undefined behaviour.
  ASSERT_FALSE(LevelPlay::LastCheck().empty());
  EXPECT_EQ(LevelPlay::LastCheck().back(), tools::LevelSession::WIN_LINE);
  EXPECT_EQ(WorldYaw(e), 90) << "a drag, however fast, is not a swipe";
}

TEST_F(LevelSceneTest, APinchFarOffScreenLeavesTheCameraSaneAndTheLevelPlayable) {
  platform::HeadlessDriver game;
  LevelPlay::Start(game, 1);
  engine::Engine& e = game.engine();
  // 3.4e38 lies just under the largest float, about 3.403e38. Adding two such coordinates or
  // squaring one gives infinity, and infinity minus infinity gives NaN, so any such sum that
  // reached the camera's size would fail the isfinite check below.
  game.Pinch({3.4e38f, 960}, 200, 400, 0.5);
  game.Seconds(0.1);
  const float size = e.scene().FindFirst<GameCamera>()->target->orthographicSize;
  EXPECT_TRUE(std::isfinite(size)) << size;

  // A second, ordinary gesture shows that the pinch left neither the touch handling nor the
  // screen-to-ground projection stuck.
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e, LevelScene::TUTORIAL_CELL));
  game.Seconds(0.15);
  EXPECT_TRUE(LevelPlay::Solved()) << "pieces still follow the finger";
}

TEST_F(LevelSceneTest, LevelOneWithTheTutorialRunning) {
  platform::HeadlessDriver game;
  LevelPlay::Start(game, 1, /*tutorialDone=*/false);
  engine::Engine& e = game.engine();
  GameManager& manager = *LevelPlay::Manager(e);
  const glm::vec2 emptySpace{540, 1400};

  // The swipe hint is up; presses on the piece do nothing until the board has been turned.
  game.Until(2.05);
  EXPECT_TRUE(manager.tutorialSwipe->ActiveSelf());
  EXPECT_TRUE(manager.tutorialSwipeImage->ActiveSelf());
  // The same drag that solves the level once the tutorial is done. Here the piece must still float
  // afterwards, since the tutorial wants the board turned first.
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e, LevelScene::TUTORIAL_CELL));
  EXPECT_TRUE(LevelPlay::Find(e, "Cross1")->GetComponent<Path>()->floating);

  game.Drag(emptySpace, emptySpace + glm::vec2(400, 0), 0.2);
  // Adds the turn and the hint's slide together, so that both have ended even if one waits for the
  // other.
  game.Seconds(GameManager::WORLD_ROT_TIME + SlideOutPanel::SLIDE_TIME + 0.1);
  // From 90, one quarter turn to the left gives 0.
  EXPECT_EQ(WorldYaw(e), 0) << "a swipe to the right turns the board left";
  EXPECT_TRUE(manager.tutorialPath->ActiveSelf());
  EXPECT_TRUE(manager.tutorialDrag->ActiveSelf());
  const engine::Rect swipeHint = manager.tutorialSwipe->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LT(swipeHint.max.x, 0) << "the swipe hint has slid out of view";

  // The highlight is a descendant of the board and has turned with it, so its position is read
  // only now, after the swipe.
  LevelPlay::DragPiece(game, "Cross1", manager.tutorialPath->transform().Position());
  game.Seconds(SlideOutPanel::SLIDE_TIME + 0.1);
  EXPECT_TRUE(LevelPlay::Solved());
  // This is the stored value that stands for a finished tutorial when a level is started.
  EXPECT_EQ(e.preferences().GetInt(GameManager::KEY_TUTORIAL_DONE), 1);
  const engine::Rect dragHint = manager.tutorialDrag->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LT(dragHint.max.x, 0);
}


// The glowing cell is never lost from sight: its fill pulses as the tutorial blink has it,
// from nothing to half, while a rim on the cell's edge stays fully shown the whole time, low
// enough that the tile of the piece dropped there covers it.
TEST_F(LevelSceneTest, TheGlowingCellStaysMarkedThroughItsWholePulse) {
  LevelHarness h({}, {}, 0.02);  // one blink step a frame
  h.Load(1, /*tutorialDone=*/false);
  GameManager& manager = h.Manager();
  h.Until(2.05);
  const glm::vec2 emptySpace{540, 1400};
  // The highlight appears once the board has been turned, so the swipe has to come before anything
  // can be measured.
  h.Drag(emptySpace, emptySpace + glm::vec2(400, 0), 0.2);
  h.Seconds(GameManager::WORLD_ROT_TIME + 0.1);
  ASSERT_TRUE(manager.tutorialPath->ActiveSelf());

  engine::GameObject* rimObject = LevelPlay::Find(h.engine(), LevelScene::TUTORIAL_PATH_RIM);
  ASSERT_NE(rimObject, nullptr);
  engine::GameObject& rim = *rimObject;
  ASSERT_TRUE(rim.IsDescendantOf(*manager.tutorialPath)) << "shown and hidden with the highlight";
  const auto& fill = *manager.tutorialPath->GetComponent<engine::MeshRenderer>();
  const auto& rimLook = *rim.GetComponent<engine::MeshRenderer>();
  // Starting at opposite ends lets the first sample replace both values.
  float low = 1, high = 0;
  // 60 frames of 0.02 s watch 1.2 s of the pulse, which has to take in both its lowest and its
  // highest point.
  for (int frame = 0; frame < 60; ++frame) {
    h.Frames(1);
    low = std::min(low, fill.color.a);
    high = std::max(high, fill.color.a);
    ASSERT_TRUE(rim.ActiveInHierarchy());
    ASSERT_EQ(rimLook.color.a, 1);
  }
  // The lower bound is looser than the upper one: sampled once a frame, the fill may be caught
  // about 0.02 short of nothing, while its peak of a half must be met to within rounding.
  EXPECT_NEAR(low, 0, 0.021f);
  EXPECT_NEAR(high, 0.5f, 1e-5f);

  // Along the cell's edge, and under the top of a laid piece's tile.
  glm::vec3 min(1e9f), max(-1e9f);
  // Each vertex goes from the rim's space to the world and back into the board's, where
  // TUTORIAL_CELL is given. That takes the board's turn out of the comparison, so the bounds can
  // be checked along x and z.
  for (const engine::MeshVertex& v : rimLook.mesh->vertices) {
    const glm::vec3 p = manager.world->transform().InverseTransformPoint(rim.transform().TransformPoint(v.position));
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  const float half = art::BoardArt::TILE_HALF;
  // Axes 0 and 2 are x and z, the two that lie in the board's plane; height is checked on its own
  // below.
  for (int axis : {0, 2}) {
    EXPECT_NEAR(min[axis], LevelScene::TUTORIAL_CELL[axis] - half, 1e-4f);
    EXPECT_NEAR(max[axis], LevelScene::TUTORIAL_CELL[axis] + half, 1e-4f);
  }
  EXPECT_LT(max.y, 0);
}

// --- Input filters of the swipe detection ---

TEST_F(LevelSceneTest, OnlyAQuickLongMoveStartedOnEmptySpaceTurnsTheWorld) {
  // One gesture and the yaw it should leave. The board starts at 90, so 0 is a turn to the left,
  // 180 a turn to the right and 90 no turn. A zero start point stands for the centre of the left
  // world-turn button.
  struct Case {
    const char* what;
    glm::vec2 from;
    glm::vec2 by;
    double seconds;
    float endYaw;
  };
  const glm::vec2 empty{540, 1400};
  // The first two rows turn the board and the others break one condition apiece: 70 pixels in 0.1
  // s is quick but short, 500 pixels in 0.8 s is long but slow, and the last is both long and
  // quick but starts on a button.
  const Case cases[] = {
      {"a flick on empty space", empty, {300, 0}, 0.2, 0},
      {"a flick to the left", empty, {-300, 10}, 0.3, 180},
      {"too short", empty, {70, 0}, 0.1, 90},
      {"too slow", empty, {500, 0}, 0.8, 90},
      {"started over a control", {}, {400, 0}, 0.2, 90},
  };
  for (const Case& c : cases) {
    // The fixture resets the statics around the whole test, not between the cases, so each new
    // game needs its own reset.
    ResetGameStatics();
    platform::HeadlessDriver game;
    LevelPlay::Start(game, 1);
    glm::vec2 from = c.from;
    if (from == glm::vec2{}) {
      from = LevelPlay::Find(game.engine(), LevelScene::BUTTON_ROTATE_WORLD_LEFT)
                 ->GetComponent<engine::RectTransform>()
                 ->ScreenRect()
                 .Center();
    }
    // In the button case the finger also lifts 400 pixels away from where it went down. An
    // unchanged 90 therefore shows that neither a swipe nor a press of the button came of it.
    game.Drag(from, from + c.by, c.seconds);
    // Lets a turn run to its end; without the wait a wrongly started turn could also go unnoticed.
    game.Seconds(0.5);
    EXPECT_NEAR(WorldYaw(game.engine()), c.endYaw, 1e-3f) << c.what;
  }
}

TEST_F(LevelSceneTest, DraggingAPieceFastOverThePlacedPiecesNeverTurnsTheWorld) {
  platform::HeadlessDriver game;
  LevelPlay::Start(game, 1);
  engine::Engine& e = game.engine();
  const glm::vec3 cell = LevelPlay::BoardCell(e, {-4.5f, 0, 4.5f});
  // At 0.1 s this is quicker than the 0.2 s flick that turns the board in the test above, but it
  // starts on a piece and not on empty space.
  LevelPlay::DragPiece(game, "Cross1", cell, 0.1);
  // Picked up again where it lies and flicked across the board.
  game.Drag(game.ScreenPointOf(cell), game.ScreenPointOf(glm::vec3(4.5f, 0, 4.5f)), 0.1);
  game.Seconds(0.5);
  EXPECT_EQ(WorldYaw(e), 90);
  // Compared exactly and in world coordinates: a dropped piece has to lie on the cell's centre
  // itself, not where the finger happened to lift.
  EXPECT_EQ(LevelPlay::Find(e, "Cross1")->transform().Position(), glm::vec3(4.5f, 0, 4.5f));
}

TEST_F(LevelSceneTest, TheControlsCallTheController) {
  platform::HeadlessDriver game;
  LevelPlay::Start(game, 1);
  engine::Engine& e = game.engine();
  GameManager& m = *LevelPlay::Manager(e);
  // The yaw goes from 90 to 180, then two turns left to 0, then back to 90, so both buttons are
  // tried and the board ends as it began.
  LevelPlay::TurnWorld(game, 1);
  EXPECT_EQ(WorldYaw(e), 180);
  LevelPlay::TurnWorld(game, -2);
  EXPECT_EQ(WorldYaw(e), 0);
  LevelPlay::TurnWorld(game, 1);
  EXPECT_EQ(WorldYaw(e), 90);

  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e, {-1.5f, 0, 1.5f}));
  // Dropping the piece leaves it selected, and that is what swaps the world controls for the path
  // controls used below.
  ASSERT_TRUE(m.selectedPath);
  EXPECT_FALSE(game.TapUI(LevelScene::BUTTON_ROTATE_WORLD_LEFT)) << "world controls hide in path mode";
  // Later angles are measured from this one, so the test doesn't depend on the yaw at which the
  // piece was laid.
  const float yaw = LevelPlay::Find(e, "Cross1")->transform().EulerAngles().y;
  LevelPlay::TurnSelected(game, 1);
  EXPECT_NEAR(LevelPlay::Find(e, "Cross1")->transform().EulerAngles().y, std::fmod(yaw + 90, 360.0f), 1e-3f);
  LevelPlay::TurnSelected(game, -2);
  // One turn right and two left come to yaw - 90. It is written as yaw + 270 because fmod keeps
  // the sign of its first argument: from 0 this gives 270, where -90 would stay -90.
  EXPECT_NEAR(LevelPlay::Find(e, "Cross1")->transform().EulerAngles().y, std::fmod(yaw + 270, 360.0f), 1e-3f);
  // Taking the piece off the board must undo the selection as well, or the interface would stay in
  // path mode with nothing to turn.
  ASSERT_TRUE(game.TapUI(LevelScene::BUTTON_REMOVE_PATH));
  EXPECT_TRUE(LevelPlay::Find(e, "Cross1")->GetComponent<Path>()->floating);
  EXPECT_FALSE(m.selectedPath);
  EXPECT_TRUE(m.guiWorldMode->ActiveSelf());
  EXPECT_TRUE(game.TapUI(LevelScene::BUTTON_PAUSE));
}

// --- What the scene holds ---

TEST_F(LevelSceneTest, HoldsEveryPartTheControllerUsesUnderItsName) {
  LevelHarness h({});
  h.Load(1);
  engine::Engine& e = h.engine();
  GameManager& m = h.Manager();
  for (const char* name :
       {LevelScene::GAME_MANAGER, LevelScene::THEME_MANAGER, LevelScene::CAMERA_RIG, LevelScene::MAIN_CAMERA,
        LevelScene::BOARD, LevelScene::WORLD, LevelScene::WORLD_PATHS, LevelScene::WORLD_BASES,
        LevelScene::FLOATING_PATHS, LevelScene::CHARACTER, LevelScene::TUTORIAL_PATH, LevelScene::CANVAS,
        LevelScene::GUI_MASTER, LevelScene::TEXT_LEVEL, LevelScene::BUTTON_PAUSE, LevelScene::GUI_PATH_MODE,
        LevelScene::BUTTON_ROTATE_PATH_LEFT, LevelScene::BUTTON_REMOVE_PATH, LevelScene::BUTTON_ROTATE_PATH_RIGHT,
        LevelScene::GUI_WORLD_MODE, LevelScene::BUTTON_ROTATE_WORLD_LEFT, LevelScene::BUTTON_ROTATE_WORLD_RIGHT,
        LevelScene::TEXT_WORLD_HINT, LevelScene::TUTORIAL_SWIPE, LevelScene::TUTORIAL_SWIPE_IMAGE,
        LevelScene::TUTORIAL_DRAG, LevelScene::GUI_WIN, LevelScene::BUTTON_NEXT_LEVEL, LevelScene::GUI_DEBUGGER,
        LevelScene::FADER}) {
    // An EXPECT, so that one run names all the missing objects. The search covers inactive objects
    // too, which the win panel needs because it starts hidden.
    EXPECT_NE(LevelPlay::Find(e, name), nullptr) << name;
  }
  EXPECT_EQ(m.gameCamera->target.Get(), engine::Camera::Main(h.engine().scene()));
  EXPECT_EQ(m.themeManager->gameObject().name, LevelScene::THEME_MANAGER);
  EXPECT_EQ(m.character->gameObject().name, LevelScene::CHARACTER);
  EXPECT_TRUE(m.character->gameObject().IsDescendantOf(*m.world)) << "the walker turns with the board";
  EXPECT_TRUE(m.nodeWorldPaths->IsDescendantOf(*m.world));
  EXPECT_TRUE(m.nodeWorldBases->IsDescendantOf(*m.world));
  EXPECT_TRUE(m.tutorialPath->IsDescendantOf(*m.world));
  EXPECT_FALSE(m.nodeFloatingPaths->IsDescendantOf(*m.world)) << "floating pieces stay put while the board turns";
  EXPECT_FALSE(m.guiWin->ActiveSelf());
  EXPECT_FALSE(m.guiWin->IsDescendantOf(*m.guiMaster)) << "the win panel shows once the interface is gone";
  EXPECT_TRUE(m.guiPathMode->IsDescendantOf(*m.guiMaster));
  EXPECT_TRUE(m.guiWorldMode->IsDescendantOf(*m.guiMaster));
  EXPECT_NE(m.tutorialSwipe->GetComponent<engine::Animator>(), nullptr);
  EXPECT_NE(m.tutorialDrag->GetComponent<engine::Animator>(), nullptr);
  EXPECT_TRUE(m.tutorialSwipeImage->IsDescendantOf(*m.tutorialSwipe));
  EXPECT_EQ(m.symbols.size(), 4u);
  EXPECT_EQ(GuiDebugger::Instance.Get(), LevelPlay::Find(e, LevelScene::GUI_DEBUGGER)->GetComponent<GuiDebugger>());
  EXPECT_EQ(m.fader.Get(), LevelPlay::Find(e, LevelScene::FADER)->GetComponent<Fader>());
  for (const engine::Template* base : {&m.templateBase1, &m.templateBase2, &m.templateBase3}) EXPECT_TRUE(*base);

  const glm::vec3 camera = engine::Camera::Main(h.engine().scene())->transform().Position();
  EXPECT_TRUE(camera.x >= GameCamera::MIN_X && camera.x <= GameCamera::MAX_X);
  EXPECT_TRUE(camera.y >= GameCamera::MIN_Y && camera.y <= GameCamera::MAX_Y);
  // The board's centre is the world's origin, so its projection must fall on half the screen's
  // width, within a pixel.
  const glm::vec3 centre = engine::Camera::Main(h.engine().scene())->WorldToScreenPoint({0, 0, 0}, e.screen());
  EXPECT_NEAR(centre.x, e.screen().width / 2.0f, 1) << "the board sits on the screen's middle line";
}

TEST_F(LevelSceneTest, FloatingPiecesAreTheListedShapesInTheListedOrder) {
  LevelHarness h({});
  h.Load(1);
  const auto& children = h.Manager().nodeFloatingPaths->Children();
  // An ASSERT, because the loop indexes both lists with the same counter.
  ASSERT_EQ(children.size(), std::size(FloatingPieces::ALL));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const FloatingPieces::Piece& listed = FloatingPieces::ALL[i];
    engine::GameObject& piece = *children[i];
    EXPECT_EQ(piece.name, listed.name);
    ASSERT_NE(piece.GetComponent<Path>(), nullptr) << listed.name;
    EXPECT_NE(piece.GetComponent<Popper>(), nullptr) << listed.name;
    EXPECT_NE(piece.GetComponentInChildren<CollisionDetector>(true), nullptr) << listed.name;
    // One connector on each open side, at yaw 0.
    unsigned sides = 0;
    for (const Connector* c : piece.GetComponentsInChildren<Connector>(true)) {
      const glm::vec3 out = c->transform().localPosition;
      // The side is read from the connector's offset: one at z = 1.5 counts as north, one at x =
      // 1.5 as east, one at z = -1.5 as south, and what is left as west. The bits are joined so
      // that their order among the children doesn't matter.
      sides |= out.z > 1 ? PieceKit::NORTH : out.x > 1 ? PieceKit::EAST : out.z < -1 ? PieceKit::SOUTH : PieceKit::WEST;
    }
    EXPECT_EQ(sides, listed.openSides) << listed.name;
    EXPECT_NEAR(piece.transform().EulerAngles().y, 0, 1e-3f) << listed.name;
  }
}

struct Aspect {
  const char* name;
  engine::Screen screen;
};
// Width to height, from the widest (1536 / 2048 = 0.75) to the narrowest (1080 / 2400 = 0.45), so
// that both a lack of height and a lack of width are tried.
const Aspect ASPECTS[] = {{"9:16", {1080, 1920, 400}}, {"3:4", {1536, 2048, 264}}, {"9:19.5", {1080, 2340, 460}},
                          {"9:20", {1080, 2400, 460}}};

TEST_F(LevelSceneTest, ControlsAreLargeAndKeepClearOfTheScreenEdges) {
  for (const Aspect& a : ASPECTS) {
    LevelHarness h({}, a.screen);
    h.Load(1);
    GameManager& m = h.Manager();
    // The win panel starts hidden and these controls belong to path mode, so both are switched on
    // to have their buttons laid out along with the rest.
    m.guiPathMode->SetActive(true);
    m.guiWin->SetActive(true);
    const engine::Canvas& canvas = *LevelPlay::Find(h.engine(), LevelScene::CANVAS)->GetComponent<engine::Canvas>();
    // Sizes and margins are compared in canvas units, not pixels, so the same limits serve screens
    // of different resolution.
    const engine::Rect screen = canvas.CanvasRect(a.screen);
    const auto buttons = h.engine().scene().FindAll<engine::Button>();
    // Fails when a button is added or dropped, so a new one can't go unnoticed; the number has to
    // change with the scene.
    EXPECT_EQ(buttons.size(), 9u) << a.name;
    for (const engine::Button* button : buttons) {
      const engine::Rect r = button->GetComponent<engine::RectTransform>()->CanvasRect();
      const std::string what = std::string(a.name) + " " + button->gameObject().name;
      EXPECT_GE(r.Size().x, 120) << what;
      EXPECT_GE(r.Size().y, 120) << what;
      EXPECT_GE(r.min.x - screen.min.x, LevelSceneLayout::EDGE_MARGIN - 0.01f) << what;
      EXPECT_GE(r.min.y - screen.min.y, LevelSceneLayout::EDGE_MARGIN - 0.01f) << what;
      EXPECT_GE(screen.max.x - r.max.x, LevelSceneLayout::EDGE_MARGIN - 0.01f) << what;
      EXPECT_GE(screen.max.y - r.max.y, LevelSceneLayout::EDGE_MARGIN - 0.01f) << what;
    }
  }
}

// The screen rect a piece at `scale` may cover at its home: its tile and what stands on it, at
// every height it bobs through.
engine::Rect PieceOnScreen(const engine::Engine& e, const engine::GameObject& piece, float scale) {
  const engine::Camera& camera = *engine::Camera::Main(e.scene());
  const glm::vec3 home = piece.transform().Position();
  const float half = art::BoardArt::TILE_HALF * scale;
  // Starts inside out, so that the first projected point sets both corners.
  engine::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  // The piece's present height is left out, because it depends on the moment in its bobbing. Two
  // ends of the bob, two offsets for the bottom and top of the piece, and four corners make 16
  // points, whose extremes bound the piece on screen. The corners follow the world's axes, which
  // suits pieces at yaw 0.
  for (float height : {Path::FLOATING_MIN_Y, Path::FLOATING_MAX_Y}) {
    for (float dy : {-0.35f, 0.6f}) {
      for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec3 p(home.x + corner.x * half, height + dy * scale, home.z + corner.y * half);
        const glm::vec3 s = camera.WorldToScreenPoint(p, e.screen());
        r.min = glm::min(r.min, glm::vec2(s));
        r.max = glm::max(r.max, glm::vec2(s));
      }
    }
  }
  return r;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Strict comparisons, so rectangles that merely touch don't overlap: 0 to 100 and 100 to 200 are
  // clear of each other.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(LevelSceneTest, EveryOfferedSetOfPiecesFloatsInTidyRowsFullyOnScreen) {
  const int total = static_cast<int>(std::size(FloatingPieces::ALL));
  for (const Aspect& a : ASPECTS) {
    for (int offered = 1; offered <= total; ++offered) {
      // The first `offered` pieces from Corner1 on, round the list: the level's one corner
      // always among them, so every set can be played.
      constexpr int CORNER1 = 3;
      // Stops the build if the list is reordered, since the index would then keep a different
      // piece in each set.
      static_assert(std::string_view(FloatingPieces::ALL[CORNER1].name) == "Corner1");
      std::string blackList;
      for (int i = 0; i < total; ++i) {
        // Counts places from Corner1, wrapping at the end. Offering 2 keeps indices 3 and 4 and
        // blacklists the others. Adding total keeps the left side of % from going negative for
        // indices 0 to 2, where the remainder would be negative and always count as offered.
        if ((i - CORNER1 + total) % total < offered) continue;
        blackList += std::string(blackList.empty() ? "" : ", ") + "\"" + FloatingPieces::ALL[i].name + "\"";
      }
      // The harness puts this text in front of the game's own level 4, so the blacklist alone
      // decides which pieces are offered. With all of them offered the list is simply empty.
      LevelHarness h({{"Levels/lv4", R"({"startPoint": {"name": "base-1", "x": 1, "y": -2},
          "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2}, "blackList": [)" + blackList + "]}"}},
                     a.screen);
      h.Load(4);
      const engine::Engine& e = h.engine();
      std::vector<engine::Rect> controls;
      for (const engine::Button* b : h.engine().scene().FindAll<engine::Button>()) controls.push_back(b->GetComponent<engine::RectTransform>()->ScreenRect());
      controls.push_back(LevelPlay::Find(e, LevelScene::TEXT_WORLD_HINT)->GetComponent<engine::RectTransform>()->ScreenRect());
      const engine::Rect board = [&] {
        engine::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        // The board is a square around the origin, so these corners hold at any quarter turn.
        for (glm::vec3 corner : {glm::vec3(-9, 0, -9), glm::vec3(9, 0, -9), glm::vec3(9, 0, 9), glm::vec3(-9, 0, 9)}) {
          const glm::vec3 s = engine::Camera::Main(e.scene())->WorldToScreenPoint(corner, e.screen());
          r.min = glm::min(r.min, glm::vec2(s));
          r.max = glm::max(r.max, glm::vec2(s));
        }
        return r;
      }();
      std::vector<engine::Rect> pieces;
      for (engine::GameObject* piece : h.Manager().nodeFloatingPaths->Children()) {
        const std::string what = std::string(a.name) + " offering " + std::to_string(offered) + ": " + piece->name;
        const glm::vec3 home = piece->transform().Position();
        if (!piece->ActiveSelf()) {
          // Screen y grows upwards, so a negative value is below the lower edge.
          EXPECT_LT(engine::Camera::Main(e.scene())->WorldToScreenPoint(home, e.screen()).y, 0) << what << " waits out of sight";
          continue;
        }
        EXPECT_GE(home.y, Path::FLOATING_MIN_Y) << what;
        EXPECT_LE(home.y, Path::FLOATING_MAX_Y) << what;
        const engine::Rect r = PieceOnScreen(e, *piece, piece->transform().localScale.x);
        EXPECT_GE(r.min.x, 0) << what;
        EXPECT_GE(r.min.y, 0) << what;
        EXPECT_LE(r.max.x, static_cast<float>(a.screen.width)) << what;
        EXPECT_LE(r.max.y, static_cast<float>(a.screen.height)) << what;
        // Phones' spare height goes to larger pieces than the one row of the old layout had.
        if (a.screen.height >= 1.7f * a.screen.width) {
          // The same piece at the same home, measured at the fixed scale, so the ratio shows
          // growth alone. The 1.7 limit lets in 1920 / 1080 = 1.78 but not 2048 / 1536 = 1.33.
          const float before = PieceOnScreen(e, *piece, LevelSceneLayout::FLOATING_SCALE).Size().x;
          EXPECT_GT(r.Size().x, 1.1f * before) << what << " grows into the free band";
        }
        // Allows a piece to reach into the lowest quarter of the board's screen rectangle: for a
        // board from 800 to 1600 the limit is 1000.
        EXPECT_LE(r.max.y, board.min.y + (board.max.y - board.min.y) * 0.25f) << what << " stays below the board";
        for (const engine::Rect& c : controls) EXPECT_FALSE(Overlap(r, c)) << what << " clear of the controls";
        for (const engine::Rect& other : pieces) EXPECT_FALSE(Overlap(r, other)) << what << " clear of its neighbours";
        // Added after its own checks, so a piece is never compared with itself and each pair is
        // compared once.
        pieces.push_back(r);
      }
      // Confirms that the blacklist took effect; otherwise the checks above could pass on too few
      // pieces.
      ASSERT_EQ(static_cast<int>(pieces.size()), offered);
      // Each row is centred across the screen.
      float rowsMiddle = 0;
      for (const engine::Rect& r : pieces) rowsMiddle += r.Center().x;
      // Takes the mean of all the pieces' centres, allowed to be off by 12% of the width, which is
      // 129.6 pixels on a screen of 1080.
      EXPECT_NEAR(rowsMiddle / static_cast<float>(offered), static_cast<float>(a.screen.width) / 2, a.screen.width * 0.12f)
          << a.name << " offering " << offered;
    }
  }
}

TEST_F(LevelSceneTest, HintPanelsSlideOutOfViewOnTheirTriggerAndStayActive) {
  LevelHarness h({});
  h.Load(1);
  engine::GameObject& panel = *h.Manager().tutorialDrag;
  // With the tutorial done nothing brings this hint up, so the test shows it by hand.
  panel.SetActive(true);
  h.Frames(1);
  const engine::Rect before = panel.GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GT(before.min.x, 0);
  panel.GetComponent<engine::Animator>()->SetTrigger(SlideOutPanel::TRIGGER);
  h.Seconds(SlideOutPanel::SLIDE_TIME / 2);
  const engine::Rect halfway = panel.GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LT(halfway.min.x, before.min.x);
  EXPECT_GT(halfway.max.x, 0);
  // One and a half slide times have now passed since the trigger, so the slide is over.
  h.Seconds(SlideOutPanel::SLIDE_TIME);
  EXPECT_LT(panel.GetComponent<engine::RectTransform>()->ScreenRect().max.x, 0);
  EXPECT_TRUE(panel.ActiveSelf());
  // The trigger must be used up by the slide, or it would still be set for another one.
  EXPECT_FALSE(panel.GetComponent<engine::Animator>()->IsTriggerSet(SlideOutPanel::TRIGGER));
}

TEST_F(LevelSceneTest, TheRegistryKnowsTheLevelSceneAndResetsTheLevelNumber) {
  engine::Engine e;
  EXPECT_FALSE(e.HasScene(LevelScene::NAME));
  RegisterGameScenes(e);
  EXPECT_TRUE(e.HasScene(LevelScene::NAME));
  // Any number but 1 would do; it only has to differ from the value the reset restores.
  GameManager::levelNum = 17;
  ResetGameStatics();
  EXPECT_EQ(GameManager::levelNum, 1);
}

}  // namespace
