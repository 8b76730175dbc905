#include "game/scenes/level_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/orientation.h"
#include "engine/ui_components.h"
#include "game/board/path.h"
#include "game/scenes/level_play.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/slide_out_panel.h"

namespace {

struct LevelSceneTest : ::testing::Test {
  LevelSceneTest() { ResetGameStatics(); }
  ~LevelSceneTest() override { ResetGameStatics(); }

  platform::HeadlessOptions Options() {
    platform::HeadlessOptions o;
    o.realHttp = false;
    return o;
  }
};

float WorldYaw(const engine::Engine& e) { return LevelPlay::Find(e, LevelScene::WORLD)->transform().EulerAngles().y; }

// --- Level 1, played through the same input path as a player's ---

TEST_F(LevelSceneTest, LevelOneIsSolvedByDraggingItsPieceOntoTheHighlightedCell) {
  platform::HeadlessDriver game(Options());
  LevelPlay::Start(game, 1);
  engine::Engine& e = game.engine();
  ASSERT_EQ(LevelPlay::OfferedPieces(e), 1);
  EXPECT_FALSE(LevelPlay::Solved(e));

  const glm::vec3 cell = LevelPlay::BoardCell(e, LevelScene::TUTORIAL_CELL);
  LevelPlay::DragPiece(game, "Cross1", cell);
  game.Seconds(0.15);

  const engine::GameObject* cross = LevelPlay::Find(e, "Cross1");
  EXPECT_NEAR(cross->transform().Position().x, cell.x, 1e-4f);
  EXPECT_NEAR(cross->transform().Position().z, cell.z, 1e-4f);
  ASSERT_FALSE(LevelPlay::LastCheck(e).empty());
  EXPECT_EQ(LevelPlay::LastCheck(e).back(), LevelPlay::CHECK_DONE);
  EXPECT_EQ(WorldYaw(e), 90) << "a drag, however fast, is not a swipe";
}

TEST_F(LevelSceneTest, LevelOneWithTheTutorialRunning) {
  platform::HeadlessDriver game(Options());
  LevelPlay::Start(game, 1, /*tutorialDone=*/false);
  engine::Engine& e = game.engine();
  GameManager& manager = *LevelPlay::Manager(e);
  const glm::vec2 emptySpace{540, 1400};

  // The swipe hint is up; presses on the piece do nothing until the board has been turned.
  game.Until(2.05);
  EXPECT_TRUE(manager.tutorialSwipe->ActiveSelf());
  EXPECT_TRUE(manager.tutorialSwipeImage->ActiveSelf());
  LevelPlay::DragPiece(game, "Cross1", LevelPlay::BoardCell(e, LevelScene::TUTORIAL_CELL));
  EXPECT_TRUE(LevelPlay::Find(e, "Cross1")->GetComponent<Path>()->floating);

  game.Drag(emptySpace, emptySpace + glm::vec2(400, 0), 0.2);
  game.Seconds(GameManager::WORLD_ROT_TIME + SlideOutPanel::SLIDE_TIME + 0.1);
  EXPECT_EQ(WorldYaw(e), 0) << "a swipe to the right turns the board left";
  EXPECT_TRUE(manager.tutorialPath->ActiveSelf());
  EXPECT_TRUE(manager.tutorialDrag->ActiveSelf());
  const engine::Rect swipeHint = manager.tutorialSwipe->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LT(swipeHint.max.x, 0) << "the swipe hint has slid out of view";

  LevelPlay::DragPiece(game, "Cross1", manager.tutorialPath->transform().Position());
  game.Seconds(SlideOutPanel::SLIDE_TIME + 0.1);
  EXPECT_TRUE(LevelPlay::Solved(e));
  EXPECT_EQ(e.preferences().GetInt(GameManager::KEY_TUTORIAL_DONE), 1);
  const engine::Rect dragHint = manager.tutorialDrag->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LT(dragHint.max.x, 0);
}

}  // namespace
