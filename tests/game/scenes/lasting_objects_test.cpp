/*
 * Checks that the sound manager and the activity reporter are there before a scene is loaded, stay
 * the same objects through four scene loads, and remain single when creation runs a second time.
 */
#include "game/scenes/lasting_objects.h"

#include <gtest/gtest.h>

#include "game/activity/sdk_manager.h"
#include "game/audio/sound_manager.h"
#include "support/front_harness.h"

namespace {

TEST(LastingObjects, ExistBeforeTheFirstSceneAndOutliveEveryLoad) {
  FrontHarness h;  // makes them as the game's start-up does
  SoundManager* sound = SoundManager::Instance.Get();
  Tidewren::SdkManager* reporter = Tidewren::SdkManager::Instance().Get();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(reporter, nullptr);
  for (const char* scene : {"Level", "Lobby", "LevelSelector", "Splash"}) {
    SCOPED_TRACE(scene);
    h.game.LoadScene(scene);
    EXPECT_EQ(SoundManager::Instance.Get(), sound);
    EXPECT_EQ(Tidewren::SdkManager::Instance().Get(), reporter);
  }
  LastingObjects::Create(h.engine());
  // The duplicates are counted only after a frame has run, and the survivor must be the object
  // noted at the start.
  h.game.Frames(1);
  EXPECT_EQ(SoundManager::Instance.Get(), sound) << "newcomers remove themselves";
  EXPECT_EQ(h.scene().FindAll<SoundManager>().size(), 1u);
  EXPECT_EQ(h.scene().FindAll<Tidewren::SdkManager>().size(), 1u);
  EXPECT_NE(sound->soundButton, nullptr) << "with the synthesized clips";
}

}  // namespace
