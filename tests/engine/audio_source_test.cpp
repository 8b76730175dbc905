#include <gtest/gtest.h>

#include "engine/audio_source.h"
#include "engine/engine.h"

namespace {

std::shared_ptr<const engine::AudioClip> Tone(float level, int samples) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->samples.assign(static_cast<std::size_t>(samples), level);
  return clip;
}

float Peak(engine::AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.Mix(out.data(), frames);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(AudioSource, LoopsItsClipAndMutesMusicAndOneShotsTogether) {
  engine::Engine e;
  auto& source = e.scene().CreateObject("Sound").AddComponent<engine::AudioSource>();
  source.clip = Tone(0.3f, 4410);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(Peak(e.audio(), 2048), 0.1f);

  source.SetVolume(0);
  source.PlayOneShot(Tone(0.3f, 44100));
  Peak(e.audio(), 4096);  // let the volume ramp settle
  EXPECT_LT(Peak(e.audio(), 1024), 1e-4f);
  EXPECT_TRUE(source.IsPlaying()) << "a muted loop keeps playing";

  e.scene().Destroy(source.gameObject());
  EXPECT_EQ(e.audio().ActiveVoiceCount(), 0);
}

}  // namespace
