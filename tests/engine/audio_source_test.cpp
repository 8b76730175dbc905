/*
 * Plays a looping AudioSource and measures the engine's mixed output with AudioProbe, from the
 * start of the loop through muting to the removal of its object.
 */
#include <gtest/gtest.h>

#include "support/audio_probe.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace {

using test_support::AudioProbe;

TEST(AudioSource, LoopsItsClipAndMutesMusicAndOneShotsTogether) {
  engine::Engine e;
  auto& source = e.scene().CreateObject("Sound").AddComponent<engine::AudioSource>();
  source.clip = AudioProbe::Constant(0.3f, 4410);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(AudioProbe::Peak(e.audio(), 2048), 0.1f);

  source.SetVolume(0);
  // Started after the volume went to 0, so the silence measured below covers one-shots as well as
  // the loop.
  source.PlayOneShot(AudioProbe::Constant(0.3f, 44100));
  AudioProbe::Peak(e.audio(), 4096);  // let the volume ramp settle
  EXPECT_LT(AudioProbe::Peak(e.audio(), 1024), 1e-4f);
  EXPECT_TRUE(source.IsPlaying()) << "a muted loop keeps playing";

  e.scene().Destroy(source.gameObject());
  EXPECT_EQ(e.audio().ActiveVoiceCount(), 0);
}

}  // namespace
