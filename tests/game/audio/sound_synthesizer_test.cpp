/*
 * Checks that sounds made while the game is already running match those made in one go. The first
 * test steps the splash scene frame by frame until the synthesizer is done, then compares the
 * music and the listed effects with a freshly built sound bank. The second asks for an effect
 * before it has stepped a frame, which forces the work to finish inside that call. Both read the
 * SoundManager instance that the harness brings up, so the harness must be constructed first.
 */
#include "game/audio/sound_synthesizer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/art/sound_bank.h"
#include "game/audio/sound_manager.h"
#include "game/scenes/splash_scene.h"
#include "support/audio_probe.h"
#include "support/front_harness.h"

namespace {

// Ties a clip on the manager to its counterpart in the bank through member pointers, so one loop
// can check the whole table. An effect left out of the table is not compared.
struct Made {
  SoundManager::Clip SoundManager::*field;
  SoundManager::Clip art::SoundBank::*reference;
};

constexpr Made EFFECTS[] = {
    {&SoundManager::soundButton, &art::SoundBank::soundButton},
    {&SoundManager::soundMagic1, &art::SoundBank::soundMagic1},
    {&SoundManager::soundMagic2, &art::SoundBank::soundMagic2},
    {&SoundManager::soundSpell1, &art::SoundBank::soundSpell1},
    {&SoundManager::soundPlacePath, &art::SoundBank::soundPlacePath},
    {&SoundManager::soundRotatePath, &art::SoundBank::soundRotatePath},
    {&SoundManager::soundAppearPath, &art::SoundBank::soundAppearPath},
    {&SoundManager::soundPickUpPath, &art::SoundBank::soundPickUpPath},
    {&SoundManager::soundRotateWorld, &art::SoundBank::soundRotateWorld},
    {&SoundManager::soundImpact, &art::SoundBank::soundImpact},
    {&SoundManager::soundForest, &art::SoundBank::soundForest},
    {&SoundManager::soundSwoosh, &art::SoundBank::soundSwoosh},
};

TEST(SoundSynthesizer, MakesTheSoundsWhileTheSplashRunsAndStartsTheMusicWhenItArrives) {
  FrontHarness h(FrontOptions().SoundsWhileRunning());
  SoundManager* sound = SoundManager::Instance.Get();
  ASSERT_NE(sound, nullptr);
  engine::AudioSource* source = sound->GetComponent<engine::AudioSource>();
  for (const Made& made : EFFECTS) EXPECT_EQ(sound->*made.field, nullptr) << "nothing is made before the first frame";
  EXPECT_EQ(source->clip, nullptr);

  h.game.LoadScene(SplashScene::NAME);  // asks for the music at once
  EXPECT_FALSE(source->IsPlaying());
  const SoundSynthesizer& synthesizer = h.Only<SoundSynthesizer>();
  int frames = 0;
  // The cap turns a synthesizer that never finishes into a failed assertion below instead of an
  // endless loop.
  for (; !synthesizer.Done() && frames < 3000; ++frames) h.game.Frames(1);
  ASSERT_TRUE(synthesizer.Done());
  EXPECT_GT(frames, 1) << "spread over frames";
  EXPECT_TRUE(source->IsPlaying()) << "the music asked for starts when it arrives";

  // The very clips the game makes before its first frame otherwise.
  const art::SoundBank reference = art::SynthesizeSoundBank();
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->samples, reference.music->samples);
  for (const Made& made : EFFECTS) {
    ASSERT_NE(sound->*made.field, nullptr);
    SCOPED_TRACE((sound->*made.field)->name);
    EXPECT_EQ((sound->*made.field)->samples, (reference.*made.reference)->samples);
  }
}

TEST(SoundSynthesizer, AnEffectAskedForEarlyIsMadeOnTheSpotAndMusicStoppedMeanwhileStaysStopped) {
  FrontHarness h(FrontOptions().SoundsWhileRunning());
  SoundManager* sound = SoundManager::Instance.Get();
  ASSERT_NE(sound, nullptr);
  sound->PlayBGM();
  sound->StopBGM();
  sound->PlaySoundButton();
  // One early request completes the whole synthesis, not just the button clip.
  EXPECT_TRUE(h.Only<SoundSynthesizer>().Done());
  ASSERT_NE(sound->soundButton, nullptr);
  EXPECT_GT(test_support::AudioProbe::Peak(h.engine().audio(), 2048), 0.1f) << "the click is heard";
  // These frames give the earlier music request time to take effect, had stopping not cancelled
  // it.
  h.game.Frames(2);
  EXPECT_FALSE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
}

}  // namespace
