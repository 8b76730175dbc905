/*
 * Drives the mixer without an audio device: the tests create sources, start loops and one-shots on
 * them, then pull frames with Mix and compare the samples with sums worked out by hand. Playback
 * advances only through Mix, so the number of frames pulled so far decides where each voice
 * stands. Most checks go through MixMono, which also requires both channels to match. The last
 * test calls Mix from a second thread while the first one changes sources and voices.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// At the default rate one clip sample becomes one output frame, so expected values can be read
// straight off the clip.
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int sampleRate = AudioMixer::SAMPLE_RATE) {
  return std::make_shared<const AudioClip>(AudioClip{"test", sampleRate, std::move(samples)});
}

std::shared_ptr<const AudioClip> Constant(float value, int length) {
  return Clip(std::vector<float>(static_cast<std::size_t>(length), value));
}

// Mixes frames and returns the left channel, checking that the right one matches it.
std::vector<float> MixMono(AudioMixer& mixer, int frames) {
  // The buffer holds two interleaved samples per frame. It starts at 123 so that a frame Mix left
  // unwritten, or only added to, would show up.
  std::vector<float> stereo(static_cast<std::size_t>(2 * frames), 123.0f);
  mixer.Mix(stereo.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) {
    EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
    left.push_back(stereo[2 * i]);
  }
  return left;
}

// The size check comes first because a failed ASSERT returns from this helper, which keeps the
// loop from reading past the shorter vector. The caller carries on regardless.
void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i;
}

TEST(AudioMixerTest, WritesSilenceWhenIdle) {
  AudioMixer mixer;
  ExpectSamples(MixMono(mixer, 8), std::vector<float>(8, 0.0f));
  const int source = mixer.CreateSource();
  mixer.PlayOneShot(source, Constant(0.5f, 3), 1.0f);
  // The 3-sample clip ends inside these 8 frames, so the next block must be silent again and its
  // voice released.
  MixMono(mixer, 8);
  ExpectSamples(MixMono(mixer, 8), std::vector<float>(8, 0.0f));
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(AudioMixerTest, LoopWrapsSeamlesslyAcrossMixCalls) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
  std::vector<float> heard;
  // The blocks add up to 20 frames, four passes of the 5-sample clip. They end after 3, 10, 11 and
  // 20 frames, so the wrap falls both inside a block and exactly on its edge.
  for (int block : {3, 7, 1, 9}) {
    const std::vector<float> part = MixMono(mixer, block);
    heard.insert(heard.end(), part.begin(), part.end());
  }
  std::vector<float> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(0.1f * static_cast<float>(i % 5 + 1));
  ExpectSamples(heard, expected);
  EXPECT_TRUE(mixer.IsLoopPlaying(source));
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
}

TEST(AudioMixerTest, ResampledLoopInterpolatesThroughTheWrap) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Clip({0.2f, 0.6f}, AudioMixer::SAMPLE_RATE / 2));
  // At half the output rate each clip sample spans two frames, and the odd frames lie halfway
  // between neighbours. Frame 3 lies between the last sample and the first of the next pass: (0.6
  // + 0.2) / 2 = 0.4.
  ExpectSamples(MixMono(mixer, 8), {0.2f, 0.4f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f, 0.4f});
}

TEST(AudioMixerTest, OneShotsOverlapAndEnd) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayOneShot(source, Constant(0.1f, 6), 1.0f);
  ExpectSamples(MixMono(mixer, 2), {0.1f, 0.1f});
  mixer.PlayOneShot(source, Constant(0.2f, 3), 1.0f);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 2);
  // The first clip has 4 of its 6 samples left and the second has 3, so three frames hold 0.1 +
  // 0.2, one holds 0.1 alone and the rest are silent.
  ExpectSamples(MixMono(mixer, 6), {0.3f, 0.3f, 0.3f, 0.1f, 0.0f, 0.0f});
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
  // The same clip can overlap itself.
  const auto clip = Constant(0.1f, 4);
  mixer.PlayOneShot(source, clip, 1.0f);
  mixer.PlayOneShot(source, clip, 1.0f);
  ExpectSamples(MixMono(mixer, 5), {0.2f, 0.2f, 0.2f, 0.2f, 0.0f});
}

TEST(AudioMixerTest, VolumesMultiply) {
  struct Case {
    float master, source, scale;
  };
  for (const Case c : {Case{1, 1, 1}, Case{0.5f, 1, 1}, Case{1, 0.5f, 1}, Case{1, 1, 0.25f},
                       Case{0.5f, 0.8f, 0.25f}, Case{0, 1, 1}, Case{1, 0, 1}, Case{1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "master " << c.master << " source " << c.source << " scale " << c.scale);
    AudioMixer mixer;
    mixer.SetMasterVolume(c.master);
    const int source = mixer.CreateSource();
    mixer.SetSourceVolume(source, c.source);
    mixer.PlayOneShot(source, Constant(0.4f, 4), c.scale);
    // Volumes set before playing count from the first frame, with no ramp. With 0.5, 0.8 and 0.25
    // the result is 0.4 * 0.1 = 0.04.
    ExpectSamples(MixMono(mixer, 2), std::vector<float>(2, 0.4f * c.master * c.source * c.scale));
    // The loop follows master and source volume, not a one-shot's scale.
    AudioMixer loopMixer;
    loopMixer.SetMasterVolume(c.master);
    const int loopSource = loopMixer.CreateSource();
    loopMixer.SetSourceVolume(loopSource, c.source);
    loopMixer.PlayLoop(loopSource, Constant(0.4f, 4));
    ExpectSamples(MixMono(loopMixer, 2), std::vector<float>(2, 0.4f * c.master * c.source));
  }
}

TEST(AudioMixerTest, VolumeChangesReachPlayingVoicesWithoutAJump) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Constant(0.5f, 100));
  mixer.PlayOneShot(source, Constant(0.2f, 1000), 1.0f);
  ExpectSamples(MixMono(mixer, 4), std::vector<float>(4, 0.7f));
  mixer.SetSourceVolume(source, 0.0f);
  EXPECT_FLOAT_EQ(mixer.SourceVolume(source), 0.0f);
  // A volume change is spread over the next block: its first frame is already quieter, each frame
  // falls further and the last one reaches the new volume.
  const std::vector<float> ramp = MixMono(mixer, 8);
  for (std::size_t i = 1; i < ramp.size(); ++i) EXPECT_LT(ramp[i], ramp[i - 1]);
  EXPECT_LT(ramp.front(), 0.7f);
  EXPECT_NEAR(ramp.back(), 0.0f, 1e-6f);
  ExpectSamples(MixMono(mixer, 4), std::vector<float>(4, 0.0f));
  mixer.SetMasterVolume(0.5f);
  mixer.SetSourceVolume(source, 1.0f);
  // This block takes up the ramp to the new volumes, so that the next one can be compared with a
  // steady 0.5 * (0.5 + 0.2) = 0.35. Both voices kept running while the source was at zero.
  MixMono(mixer, 4);
  ExpectSamples(MixMono(mixer, 4), std::vector<float>(4, 0.35f));
  EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.5f);
}

TEST(AudioMixerTest, StoppingAndReplacingTheLoop) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Constant(0.1f, 10));
  mixer.PlayOneShot(source, Constant(0.2f, 6), 1.0f);
  // Uses up 2 of the one-shot's 6 samples, which leaves 4 to be heard after the loop stops.
  MixMono(mixer, 2);
  mixer.StopLoop(source);
  EXPECT_FALSE(mixer.IsLoopPlaying(source));
  // The one-shot on the same source plays on.
  ExpectSamples(MixMono(mixer, 5), {0.2f, 0.2f, 0.2f, 0.2f, 0.0f});
  mixer.PlayLoop(source, Clip({0.1f, 0.2f, 0.3f}));
  // Leaves the loop in the middle of its clip, so a replacement that kept the old position would
  // start on the wrong sample.
  MixMono(mixer, 2);
  // A second PlayLoop replaces the first and starts from the beginning.
  mixer.PlayLoop(source, Clip({0.4f, 0.5f}));
  ExpectSamples(MixMono(mixer, 4), {0.4f, 0.5f, 0.4f, 0.5f});
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
}

TEST(AudioMixerTest, DestroyingASourceSilencesOnlyItsVoices) {
  AudioMixer mixer;
  const int doomed = mixer.CreateSource();
  const int kept = mixer.CreateSource();
  mixer.PlayLoop(doomed, Constant(0.1f, 10));
  mixer.PlayOneShot(doomed, Constant(0.2f, 10), 1.0f);
  mixer.PlayOneShot(kept, Constant(0.3f, 10), 1.0f);
  mixer.DestroySource(doomed);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
  ExpectSamples(MixMono(mixer, 2), {0.3f, 0.3f});
  // A stale id reads as missing and never reaches the slot's next owner.
  const int newcomer = mixer.CreateSource();
  EXPECT_NE(newcomer, doomed);
  mixer.PlayOneShot(doomed, Constant(0.5f, 10), 1.0f);
  mixer.PlayLoop(doomed, Constant(0.5f, 10));
  mixer.SetSourceVolume(doomed, 0.0f);
  EXPECT_FALSE(mixer.IsLoopPlaying(doomed));
  EXPECT_FLOAT_EQ(mixer.SourceVolume(doomed), 0.0f);
  EXPECT_FLOAT_EQ(mixer.SourceVolume(newcomer), 1.0f);
  ExpectSamples(MixMono(mixer, 2), {0.3f, 0.3f});
}

TEST(AudioMixerTest, IgnoresClipsItCannotPlay) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  // In turn: no clip at all, a clip without samples, and a clip with a sample rate of zero.
  for (const auto& clip : {std::shared_ptr<const AudioClip>(), Clip({}), Clip({0.5f}, 0)}) {
    mixer.PlayLoop(source, clip);
    mixer.PlayOneShot(source, clip, 1.0f);
  }
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
  EXPECT_FALSE(mixer.IsLoopPlaying(source));
  ExpectSamples(MixMono(mixer, 4), std::vector<float>(4, 0.0f));
}

TEST(AudioMixerTest, DropsOneShotsBeyondTheVoicePoolAndRecovers) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Constant(0.01f, 10));
  // The last five find no free voice and are dropped. The loop does not take a place in the
  // one-shot pool, hence the one extra voice in the count below.
  for (int i = 0; i < AudioMixer::MAX_ONE_SHOTS + 5; ++i) mixer.PlayOneShot(source, Constant(0.01f, 4), 1.0f);
  EXPECT_EQ(mixer.ActiveVoiceCount(), AudioMixer::MAX_ONE_SHOTS + 1);
  ExpectSamples(MixMono(mixer, 1), {0.01f * (AudioMixer::MAX_ONE_SHOTS + 1)});
  // With the frame before, 5 frames have passed, so the 4-sample one-shots are over and their
  // voices can be used again.
  MixMono(mixer, 4);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
  mixer.PlayOneShot(source, Constant(0.2f, 4), 1.0f);
  ExpectSamples(MixMono(mixer, 1), {0.21f});
}

TEST(AudioMixerTest, OutputStaysBoundedWhenLoudSoundsPileUp) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  std::vector<float> square;
  for (int i = 0; i < 64; ++i) square.push_back(i % 8 < 4 ? 1.0f : -1.0f);
  mixer.PlayLoop(source, Clip(square));
  // Unlimited, the peak would be 1 + 3 * MAX_ONE_SHOTS, far beyond full scale.
  for (int i = 0; i < AudioMixer::MAX_ONE_SHOTS; ++i) mixer.PlayOneShot(source, Clip(square), 3.0f);
  const std::vector<float> heard = MixMono(mixer, 64);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_LE(std::fabs(heard[i]), 1.0f) << "frame " << i;
    // Staying above the knee shows that the pile-up is pressed down into the top of the range, not
    // muted; the sign check below shows that the wave keeps its shape.
    EXPECT_GT(std::fabs(heard[i]), AudioMixer::LIMITER_KNEE) << "frame " << i;
    EXPECT_EQ(heard[i] > 0, square[i] > 0) << "frame " << i;
  }
}

TEST(AudioMixerTest, SoftKneeIsTransparentBelowTheKneeAndMonotonicAbove) {
  AudioMixer mixer;
  const int source = mixer.CreateSource();
  std::vector<float> sweep;
  // 401 samples from -2 to 2 in steps of 0.01, so the sweep crosses the knee on both sides and
  // goes well past full scale.
  for (int i = 0; i <= 400; ++i) sweep.push_back(-2.0f + 0.01f * static_cast<float>(i));
  mixer.PlayOneShot(source, Clip(sweep), 1.0f);
  const std::vector<float> heard = MixMono(mixer, static_cast<int>(sweep.size()));
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    if (std::fabs(sweep[i]) <= AudioMixer::LIMITER_KNEE) {
      EXPECT_FLOAT_EQ(heard[i], sweep[i]);
    }
    EXPECT_LT(std::fabs(heard[i]), 1.0f);
    // Small steps in, small steps out: no kink at the knee.
    if (i > 0) {
      EXPECT_GT(heard[i], heard[i - 1]);
      // The input step is 0.01; the small excess allows for float rounding.
      EXPECT_LE(heard[i] - heard[i - 1], 0.0101f);
    }
  }
}

TEST(AudioMixerTest, SurvivesMixingOnAnotherThreadWhileTheMainThreadPlays) {
  AudioMixer mixer;
  std::atomic<bool> done = false;
  std::atomic<bool> bounded = true;
  std::atomic<int> blocksMixed = 0;
  // The thread reports through atomics, and bounded is checked on the main thread after the join.
  std::thread audio([&] {
    std::vector<float> block(2 * 256);
    while (!done) {
      mixer.Mix(block.data(), 256);
      ++blocksMixed;
      for (float sample : block) {
        // Written as a negated comparison so that NaN, which fails every ordering, counts as out
        // of bounds too.
        if (!(std::fabs(sample) <= 1.0f)) bounded = false;
      }
      // A device asks for a block now and then; a tight loop would only starve the main thread.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  const auto loop = Constant(0.3f, 1000);
  const auto shot = Constant(0.6f, 300);
  std::vector<std::pair<int, bool>> kept;  // source id, loop expected to play
  // Keep playing until the audio thread has mixed a good number of blocks in between.
  for (int round = 0; round < 2000 || blocksMixed < 100; ++round) {
    if (round % 20 == 0) std::this_thread::yield();
    const int source = mixer.CreateSource();
    mixer.PlayLoop(source, loop);
    mixer.PlayOneShot(source, shot, 0.5f);
    mixer.SetSourceVolume(source, static_cast<float>(round % 3) * 0.5f);
    // Even rounds stop their loop and every fifth source is kept, so round 5 leaves a source that
    // still loops and round 10 one that does not.
    if (round % 2 == 0) mixer.StopLoop(source);
    if (round % 5 != 0) {
      mixer.DestroySource(source);
    } else {
      kept.emplace_back(source, round % 2 != 0);
    }
  }
  // Must come before the join, since the audio thread leaves its loop only once this is set.
  done = true;
  audio.join();
  EXPECT_TRUE(bounded);
  for (const auto& [source, looping] : kept) EXPECT_EQ(mixer.IsLoopPlaying(source), looping) << source;
}

}  // namespace
}  // namespace engine
