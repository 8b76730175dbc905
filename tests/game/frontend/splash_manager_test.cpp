/*
 * Runs the splash scene headlessly through the front harness and checks what a player or the saved
 * store would show of it. One test follows a whole showing by advancing game time and reading the
 * fader, the log and the active scene. The other loads the scene over prepared preferences, calls
 * the reset directly and reads the saved values back.
 */
#include "game/frontend/splash_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/activity/sdk_manager.h"
#include "game/effects/fader.h"
#include "support/front_harness.h"
#include "game/scenes/splash_scene.h"

// Forwards to SplashManager::ResetState. It stands outside the unnamed namespace, since a type
// inside one cannot be named as a friend by another file.
struct SplashManagerTestAccess {
  static void ResetState(SplashManager& splash) { splash.ResetState(); }
};

namespace {

// Counts log lines that contain the text at any position, not only at the front. A line that holds
// it twice counts once.
int LinesStartingWith(engine::Engine& e, const std::string& start) {
  const auto& lines = e.log().Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(start) != std::string::npos;
  }));
}

float FaderAlpha(FrontHarness& h) { return h.Only<Fader>().GetComponent<engine::Image>()->color.a; }

TEST(Splash, UncoversPlaysTheMusicReportsTheOpenOnceAndMovesToTheLobby) {
  FrontHarness h;
  SoundManager* sound = SoundManager::Instance.Get();
  ASSERT_NE(sound, nullptr);
  h.game.LoadScene(SplashScene::NAME);
  EXPECT_FLOAT_EQ(FaderAlpha(h), 0.99f) << "the first fade step runs at once";
  EXPECT_TRUE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_EQ(LinesStartingWith(h.engine(), "Current client id : "), 1);
  h.game.Seconds(4);
  EXPECT_FLOAT_EQ(FaderAlpha(h), 0);
  EXPECT_EQ(LinesStartingWith(h.engine(), "Request Fail : network"), 1) << "offline: the report fails quietly";
  h.game.Seconds(1.5);  // five seconds of showing, then the closing fade of about 0.8 s
  EXPECT_EQ(h.engine().ActiveSceneName(), SplashScene::NAME);
  EXPECT_GT(FaderAlpha(h), 0.5f);
  // The clock now stands at about 6 s, past the end of the closing fade near 5.8 s.
  h.game.Seconds(0.5);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Lobby");
  EXPECT_EQ(SoundManager::Instance.Get(), sound) << "the music plays on";
  EXPECT_TRUE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_EQ(LinesStartingWith(h.engine(), "Current client id : "), 1);
}

TEST(Splash, ResetStateForgetsProgressButKeepsSoundAndClientId) {
  FrontHarness h(FrontOptions().Prefs(
      R"({"key_tutorial_done": 1, "already_rated": 1, "max_unlocked_lv": 12, "sound_disabled": 1, "key_client_id": "abc"})"));
  h.game.LoadScene(SplashScene::NAME);
  SplashManagerTestAccess::ResetState(h.Only<SplashManager>());
  EXPECT_EQ(h.Saved("key_tutorial_done"), 0);
  EXPECT_EQ(h.Saved("already_rated"), 0);
  // The level goes back to 1, not 0, so the first level stays unlocked.
  EXPECT_EQ(h.Saved("max_unlocked_lv"), 1);
  EXPECT_EQ(h.Saved("sound_disabled"), 1);
  EXPECT_EQ(h.engine().preferences().GetString("key_client_id"), "abc");
}

}  // namespace
