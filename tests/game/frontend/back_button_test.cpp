/*
 * Sends the back action while a level is open and checks which scene is active two seconds later.
 */
#include "game/frontend/back_button.h"

#include <gtest/gtest.h>

#include "support/front_harness.h"
#include "game/play/game_manager.h"
#include "game/scenes/level_scene.h"
#include "level_session.h"

namespace {

TEST(BackButton, TheBackInALevelDoesWhatItsPauseControlDoes) {
  FrontHarness h;
  tools::LevelSession::LoadLevel(h.engine(), 3);
  h.game.Seconds(1);
  h.game.Back();
  h.game.Seconds(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Lobby");
}

TEST(BackButton, ABackWhileTheControlIsHiddenDoesNothing) {
  FrontHarness h;
  tools::LevelSession::LoadLevel(h.engine(), 3);
  // With the pause control inactive, back has nothing to act on, so the level must stay open.
  h.scene().Find(LevelScene::BUTTON_PAUSE)->SetActive(false);
  h.game.Back();
  h.game.Seconds(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), LevelScene::NAME);
}

}  // namespace
