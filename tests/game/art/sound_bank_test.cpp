/*
 * Checks the finished sound bank as data: clip lengths, peak levels, silent edges, the loop seam
 * of the music, and whether building it again gives identical samples. The tests read one shared
 * bank that lives as long as the suite. Two of them build a second bank, one in a single call and
 * one step by step, and compare it with the shared one sample for sample.
 */
#include "game/art/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "game/art/sound_synth.h"
#include "support/wav_writer.h"

namespace art {
namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Synthesis takes tens of milliseconds: do it once for the suite.
class SoundBankTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { bank = std::make_unique<SoundBank>(SynthesizeSoundBank()); }
  static void TearDownTestSuite() { bank.reset(); }
  static const SoundBank& Bank() { return *bank; }

 private:
  // Null outside the time between SetUpTestSuite and TearDownTestSuite, so Bank() may be called
  // only while the suite is running.
  static inline std::unique_ptr<SoundBank> bank;
};

// Returns a view into the clip's own samples, so the clip must outlive it and must be at least
// this long: first() is undefined for a count beyond the size.
std::span<const float> Head(const Clip& clip, float seconds) {
  return std::span<const float>(clip->samples).first(Samples(seconds));
}

std::span<const float> Tail(const Clip& clip, float seconds) {
  return std::span<const float>(clip->samples).last(Samples(seconds));
}

float Rms(std::span<const float> samples) {
  // The 0.0 start value makes the running total a double, which keeps small squares from being
  // lost in the large sum of a long clip.
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0, [](double s, float x) { return s + x * x; });
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Mean(std::span<const float> samples) {
  return static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()));
}

TEST_F(SoundBankTest, HasEveryClipAtTheMixerRateWithinItsLengthLimits) {
  const std::vector<Clip> effects = Bank().Effects();
  ASSERT_EQ(effects.size(), 12u);
  for (const Clip& clip : effects) {
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name);
    EXPECT_EQ(clip->sampleRate, engine::AudioMixer::SAMPLE_RATE);
    EXPECT_GE(clip->Seconds(), 0.05f);
    EXPECT_LE(clip->Seconds(), SoundBank::MAX_EFFECT_SECONDS);
  }
  ASSERT_NE(Bank().music, nullptr);
  EXPECT_EQ(Bank().music->sampleRate, engine::AudioMixer::SAMPLE_RATE);
  EXPECT_GE(Bank().music->Seconds(), SoundBank::MIN_MUSIC_SECONDS);
  // Distinct sounds, each named after its field.
  EXPECT_EQ(Bank().soundButton->name, "soundButton");
  EXPECT_EQ(Bank().soundSwoosh->name, "soundSwoosh");
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Compares sample data rather than pointers, each pair once: 12 effects make 66 comparisons.
    for (std::size_t j = i + 1; j < effects.size(); ++j) EXPECT_NE(effects[i]->samples, effects[j]->samples);
  }
}

TEST_F(SoundBankTest, PeaksAtTheNormalisedLevelWithoutDcOffset) {
  struct Case {
    Clip clip;
    float peakDb;
  };
  std::vector<Case> cases;
  for (const Clip& clip : Bank().Effects()) cases.push_back({clip, SoundBank::EFFECT_PEAK_DB});
  cases.push_back({Bank().music, SoundBank::MUSIC_PEAK_DB});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip->name);
    const float peak = Peak(c.clip->samples);
    EXPECT_LE(peak, DbToGain(c.peakDb) * 1.0001f);
    EXPECT_GE(peak, DbToGain(c.peakDb) * 0.99f);
    // Not just one spike: there is real signal behind the peak.
    EXPECT_GT(Rms(c.clip->samples), DbToGain(c.peakDb - 30.0f));
    EXPECT_LT(std::fabs(Mean(c.clip->samples)), 0.002f);
    for (float sample : c.clip->samples) ASSERT_TRUE(std::isfinite(sample));
  }
}

TEST_F(SoundBankTest, EffectsStartAndEndInSilence) {
  for (const Clip& clip : Bank().Effects()) {
    SCOPED_TRACE(clip->name);
    EXPECT_LT(std::fabs(clip->samples.front()), 1e-4f);
    EXPECT_LT(std::fabs(clip->samples.back()), 1e-4f);
    // The fade-in keeps the first quarter millisecond far below the peak; the tail has died away.
    EXPECT_LT(Peak(Head(clip, 0.00025f)), DbToGain(-24.0f));
    EXPECT_LT(Peak(Tail(clip, 0.002f)), DbToGain(-40.0f));
  }
}

// The 95th percentile of |difference| of the given order over the loop, seam excluded.
float TypicalStep(const std::vector<float>& music, int order) {
  // Works on a copy, because each pass overwrites the values with the differences of neighbours.
  // Going left to right reads differences[i + 1] before it is overwritten, and the last element,
  // which has no right neighbour, is dropped. For {1, 4, 9}, order 1 leaves {3, 5} and order 2
  // leaves {2}. The music must have more samples than the order, or nothing is left to pick from.
  std::vector<float> differences(music.begin(), music.end());
  for (int k = 0; k < order; ++k) {
    for (std::size_t i = 0; i + 1 < differences.size(); ++i) differences[i] = differences[i + 1] - differences[i];
    differences.pop_back();
  }
  for (float& d : differences) d = std::fabs(d);
  const auto typical = differences.begin() + static_cast<std::ptrdiff_t>(differences.size() * 95 / 100);
  // Only the element at the percentile needs its sorted position, so a full sort is not needed.
  // With 200 differences the index is 190.
  std::nth_element(differences.begin(), typical, differences.end());
  return *typical;
}

TEST_F(SoundBankTest, MusicLoopJoinsWithoutASeam) {
  const std::vector<float>& music = Bank().music->samples;
  const std::size_t n = music.size();
  // Neither a jump nor a kink where the end meets the start.
  const float jump = std::fabs(music[0] - music[n - 1]);
  // The second difference across the join, the same quantity TypicalStep forms for order 2. A
  // straight line through the join, such as -0.2, -0.1, 0.0, gives zero; a sudden change of slope
  // does not.
  const float kink = std::fabs(music[0] - 2.0f * music[n - 1] + music[n - 2]);
  EXPECT_LE(jump, TypicalStep(music, 1));
  EXPECT_LE(kink, TypicalStep(music, 2));
  // Constant music would pass both checks above as 0 <= 0, so the loop must really move.
  EXPECT_GT(TypicalStep(music, 1), 0.0f);
}

TEST_F(SoundBankTest, SynthesisIsDeterministic) {
  const SoundBank again = SynthesizeSoundBank();
  const std::vector<Clip> first = Bank().Effects();
  const std::vector<Clip> second = again.Effects();
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->samples, second[i]->samples) << first[i]->name;
  EXPECT_EQ(Bank().music->samples, again.music->samples);
}

TEST_F(SoundBankTest, StepsMakeTheSameBankInManySmallPiecesTheMusicFirst) {
  SoundBank stepped;
  SynthesisSteps steps = SoundBankSteps(stepped);
  int count = 0;
  // Step() returns false once the work is done, so count holds only the steps that returned true.
  // The button clip stands for the effects here: once it exists, the music must too.
  for (; steps.Step(); ++count) {
    if (stepped.soundButton) {
      EXPECT_NE(stepped.music, nullptr) << "step " << count;
    }
  }
  // The heaviest single pieces are a few long notes, far below the whole music.
  EXPECT_GT(count, 200);
  EXPECT_FALSE(steps.Step());
  ASSERT_NE(stepped.music, nullptr);
  EXPECT_EQ(stepped.music->samples, Bank().music->samples);
  const std::vector<Clip> effects = stepped.Effects();
  const std::vector<Clip> expected = Bank().Effects();
  for (std::size_t i = 0; i < effects.size(); ++i) {
    ASSERT_NE(effects[i], nullptr) << i;
    EXPECT_EQ(effects[i]->samples, expected[i]->samples) << effects[i]->name;
  }
}

// Leaves every clip as a WAV file under the build folder, for listening.
TEST_F(SoundBankTest, WritesListeningCopies) {
  const std::filesystem::path folder = std::filesystem::path(MOSSGATE_BINARY_DIR) / "test-artifacts" / "sounds";
  std::vector<Clip> clips = Bank().Effects();
  clips.push_back(Bank().music);
  for (const Clip& clip : clips) {
    const std::filesystem::path path = folder / (clip->name + ".wav");
    ASSERT_TRUE(test_support::WriteWav(path, *clip)) << path;
    // A 44-byte header, then two bytes for each 16-bit mono sample: 1000 samples make 2044 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip->samples.size()) << path;
  }
}

}  // namespace
}  // namespace art
