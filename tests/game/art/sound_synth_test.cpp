/*
 * Tests the building blocks of the synthesis one by one: oscillators, noise, filters, envelopes
 * and the loop bus that notes are mixed into. Most tests fill a buffer with a signal whose result
 * can be worked out by hand, run one function over it in place, and then measure peak, RMS or zero
 * crossings in a chosen time window. The windows matter, since they leave out parts where a filter
 * is still settling or an envelope is still moving.
 */
#include "game/art/sound_synth.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "game/art/loop_bus.h"
#include "game/art/noise_source.h"
#include "game/art/wavetable.h"

namespace art {
namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr float RATE = static_cast<float>(engine::AudioMixer::SAMPLE_RATE);

std::vector<float> SineWave(float hz, float seconds, float rate = RATE) {
  std::vector<float> wave(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = std::sin(TWO_PI * hz * static_cast<float>(i) / rate);
  return wave;
}

// Gives one count per cycle of a sine, so over one second it reads as the frequency. A wave that
// starts at exactly zero gets no count for its first sample, as nothing negative comes before it;
// the callers therefore allow a difference of 1.
int UpwardZeroCrossings(std::span<const float> samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
  return count;
}

float Rms(std::span<const float> samples) {
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0, [](double s, float x) { return s + x * x; });
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(SoundSynthTest, SinesMatchTheLibrary) {
  float worstPolynomial = 0.0f;
  float worstTable = 0.0f;
  for (int i = -30000; i <= 30000; ++i) {
    // Runs from -3 to 3 turns, so negative input and several whole turns are covered. The small
    // offset keeps the probes off round values such as exactly 0 or 0.5.
    const float turns = static_cast<float>(i) * 0.0001f + 0.00003f;
    worstPolynomial = std::max(worstPolynomial, std::fabs(Sine(turns) - static_cast<float>(std::sin(TWO_PI * static_cast<double>(turns)))));
  }
  // A full turn is 2^32 phase units. The limit lies 2^20 below that and the step is slightly
  // smaller than 2^20, so the last addition cannot wrap to zero and start the loop over.
  for (Phase phase = 12345; phase < 0xFFF00000u; phase += 1048573u) {
    const double turns = static_cast<double>(phase) / 4294967296.0;
    worstTable = std::max(worstTable, std::fabs(Wavetable::PureSine().At(phase) - static_cast<float>(std::sin(TWO_PI * turns))));
  }
  EXPECT_LT(worstPolynomial, 4e-6f);
  EXPECT_LT(worstTable, 2e-6f);
}

TEST(SoundSynthTest, WavetableHoldsTheHarmonicsItWasGiven) {
  const std::array<float, 3> harmonics = {1.0f, 0.5f, 0.25f};
  const Wavetable table(harmonics);
  // The step is just over 1/256 of a turn, so 255 probes cover the cycle, each a little further
  // off the 1/256 grid than the one before.
  for (Phase phase = 0; phase < 0xFF000000u; phase += 16777259u) {
    const double x = TWO_PI * static_cast<double>(phase) / 4294967296.0;
    const double expected = std::sin(x) + 0.5 * std::sin(2 * x) + 0.25 * std::sin(3 * x);
    EXPECT_NEAR(table.At(phase), expected, 2e-5) << phase;
  }
}

TEST(SoundSynthTest, TonesHaveTheirPitchGlideAndDecay) {
  std::vector<float> steady(Samples(1.0f));
  AddTone(steady, {.startHz = 440.0f, .attackSeconds = 0.0f});
  EXPECT_NEAR(UpwardZeroCrossings(steady), 440, 1);

  std::vector<float> glide(Samples(1.0f));
  AddTone(glide, {.startHz = 200.0f, .endHz = 800.0f, .glideSeconds = 0.05f});
  // 800 - 600·e^(-t/0.05) Hz makes 6.1 turns in the first 20 ms.
  EXPECT_NEAR(UpwardZeroCrossings(std::span<const float>(glide).first(Samples(0.02f))), 6, 1);
  // By now the glide has run for at least ten of its time constants, so the pitch is 800 Hz, which
  // makes 400 cycles in half a second.
  EXPECT_NEAR(UpwardZeroCrossings(std::span<const float>(glide).last(Samples(0.5f))), 400, 1);

  std::vector<float> struck(Samples(0.5f));
  AddTone(struck, {.startHz = 1000.0f, .amplitude = 0.8f, .startSeconds = 0.1f, .attackSeconds = 0.0f, .decaySeconds = 0.1f});
  EXPECT_EQ(Peak(std::span<const float>(struck).first(Samples(0.1f))), 0.0f);  // nothing before the onset
  // Two milliseconds hold two whole cycles at 1000 Hz, so the window is sure to contain a crest,
  // yet it is short enough that the decay hardly lowers it. Dividing the two peaks cancels the
  // amplitude and leaves e^-1, about 0.37.
  const float atOnset = Peak(std::span<const float>(struck).subspan(Samples(0.1f), Samples(0.002f)));
  const float oneDecayLater = Peak(std::span<const float>(struck).subspan(Samples(0.2f), Samples(0.002f)));
  EXPECT_NEAR(atOnset, 0.8f, 0.01f);
  EXPECT_NEAR(oneDecayLater / atOnset, std::exp(-1.0f), 0.01f);
}

TEST(SoundSynthTest, NoiseIsSeededUniformAndCentred) {
  NoiseSource a(42);
  NoiseSource b(42);
  NoiseSource c(43);
  NoiseSource zero(0);  // a zero seed must not stick at zero
  double sum = 0.0;
  double squares = 0.0;
  int differences = 0;
  bool zeroMoves = false;
  static constexpr int COUNT = 100000;
  for (int i = 0; i < COUNT; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    differences += x != c.Next() ? 1 : 0;
    zeroMoves = zeroMoves || zero.Next() != 0.0f;
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
    sum += x;
    squares += static_cast<double>(x) * x;
  }
  EXPECT_GT(differences, COUNT * 99 / 100);
  EXPECT_TRUE(zeroMoves);
  EXPECT_NEAR(sum / COUNT, 0.0, 0.01);
  // The mean square of a uniform distribution from -1 to 1 is 1/3. Noise with the right range but
  // another distribution would miss it.
  EXPECT_NEAR(squares / COUNT, 1.0 / 3.0, 0.01);
  const float between = a.Between(2.0f, 3.0f);
  EXPECT_GE(between, 2.0f);
  EXPECT_LE(between, 3.0f);
}

TEST(SoundSynthTest, FiltersPassTheirBandAndStopTheRest) {
  struct Case {
    const char* name;
    float hz;
    float minGain, maxGain;  // output RMS over input RMS once settled
    void (*filter)(std::span<float>);
  };
  const std::array<Case, 6> cases = {{
      {"low-pass 1 kHz, 100 Hz", 100.0f, 0.98f, 1.0f, [](std::span<float> s) { LowPass(s, 1000.0f); }},
      {"low-pass 1 kHz, 10 kHz", 10000.0f, 0.0f, 0.12f, [](std::span<float> s) { LowPass(s, 1000.0f); }},
      {"high-pass 1 kHz, 100 Hz", 100.0f, 0.0f, 0.12f, [](std::span<float> s) { HighPass(s, 1000.0f); }},
      {"high-pass 1 kHz, 10 kHz", 10000.0f, 0.9f, 1.01f, [](std::span<float> s) { HighPass(s, 1000.0f); }},
      {"band-pass at 2 kHz, centre", 2000.0f, 0.97f, 1.01f, [](std::span<float> s) { BandPassSweep(s, 2000.0f, 2000.0f, 2.0f, false); }},
      {"band-pass at 2 kHz, 250 Hz", 250.0f, 0.0f, 0.1f, [](std::span<float> s) { BandPassSweep(s, 2000.0f, 2000.0f, 2.0f, false); }},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> wave = SineWave(c.hz, 0.5f);
    c.filter(wave);
    // Only the last 0.2 s of 0.5 s count, after the filter has settled, and they hold whole cycles
    // of each test frequency. The input is a sine of amplitude 1 with an RMS of sqrt(0.5), so the
    // quotient is the gain.
    const float gain = Rms(std::span<const float>(wave).last(Samples(0.2f))) / std::sqrt(0.5f);
    EXPECT_GE(gain, c.minGain);
    EXPECT_LE(gain, c.maxGain);
  }
  std::vector<float> offset(Samples(0.5f), 0.3f);
  HighPass(offset, 20.0f);
  EXPECT_LT(std::fabs(offset.back()), 1e-3f);
}

TEST(SoundSynthTest, SweepsMoveTheirCentre) {
  // A 3 kHz tone through a sweep from 300 Hz to 3 kHz passes only where the centre reaches it:
  // at the end of a rising sweep, in the middle of an arc.
  const auto gainAt = [](const std::vector<float>& out, float from, float seconds) {
    return Rms(std::span<const float>(out).subspan(Samples(from), Samples(seconds))) / std::sqrt(0.5f);
  };
  for (const bool arc : {false, true}) {
    SCOPED_TRACE(arc ? "arc" : "rising");
    std::vector<float> wave = SineWave(3000.0f, 1.0f);
    BandPassSweep(wave, 300.0f, 3000.0f, 3.0f, arc);
    EXPECT_LT(gainAt(wave, 0.0f, 0.1f), 0.2f);
    // The arc is at its highest centre halfway, so its window is 0.47 to 0.52 s; the rising sweep
    // gets there only at the end, so its window is the last 0.05 s.
    EXPECT_GT(gainAt(wave, arc ? 0.47f : 0.95f, 0.05f), 0.7f);
    if (arc) {
      EXPECT_LT(gainAt(wave, 0.9f, 0.1f), 0.2f);
    }
  }
}

TEST(SoundSynthTest, EnvelopesFadesAndNormalising) {
  std::vector<float> ones(Samples(1.0f), 1.0f);
  // The envelope starts at 0.1 s, is full from 0.2 to 0.4 s and is back at zero at 0.7 s. The
  // probes at 0.15 and 0.55 s sit halfway up the attack and halfway down the release, hence 0.5
  // for both.
  ApplyEnvelope(ones, {.attackSeconds = 0.1f, .holdSeconds = 0.2f, .releaseSeconds = 0.3f, .startSeconds = 0.1f});
  EXPECT_EQ(ones[Samples(0.05f)], 0.0f);
  EXPECT_NEAR(ones[Samples(0.15f)], 0.5f, 0.01f);
  EXPECT_EQ(ones[Samples(0.3f)], 1.0f);
  EXPECT_NEAR(ones[Samples(0.55f)], 0.5f, 0.01f);
  EXPECT_EQ(ones[Samples(0.8f)], 0.0f);

  std::vector<float> decaying(Samples(1.0f), 1.0f);
  ApplyDecay(decaying, 0.5f, 0.25f);
  EXPECT_EQ(decaying[Samples(0.4f)], 1.0f);
  EXPECT_NEAR(decaying[Samples(0.75f)], std::exp(-1.0f), 0.01f);

  std::vector<float> wave = SineWave(300.0f, 0.5f);
  FadeEdges(wave, 0.01f, 0.05f);
  EXPECT_EQ(wave.front(), 0.0f);
  EXPECT_EQ(wave.back(), 0.0f);
  EXPECT_LT(Peak(std::span<const float>(wave).first(Samples(0.002f))), 0.15f);
  NormalizePeak(wave, -6.0f);
  EXPECT_NEAR(Peak(wave), DbToGain(-6.0f), 1e-6f);
  std::vector<float> silence(100, 0.0f);
  // Silence has no peak to scale from, so it must come back unchanged instead of being divided by
  // zero.
  NormalizePeak(silence, -3.0f);
  EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(LoopBusTest, AddedNotesWrapRoundTheLoop) {
  LoopBus bus(10, 1);
  // Puts 1, 2 in slots 8 and 9 and 3, 4 in slots 0 and 1. The 25 halves that follow reach slots 0
  // to 4 three times and slots 5 to 9 twice, so slot 0 ends at 3 + 1.5 = 4.5 and slot 8 at 1 + 1 =
  // 2.
  bus.Add(std::vector<float>{1, 2, 3, 4}, 8, 1.0f);
  bus.Add(std::vector<float>(25, 1.0f), 0, 0.5f);  // longer than the loop: wraps more than once
  const std::vector<float> expected = {4.5f, 5.5f, 1.5f, 1.5f, 1.5f, 1.0f, 1.0f, 1.0f, 2.0f, 3.0f};
  ASSERT_EQ(bus.Samples().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(bus.Samples()[i], expected[i]) << i;
}

TEST(LoopBusTest, HeldNotesLastTheirHoldAndReleaseAndWrap) {
  static constexpr float LOOP_SECONDS = 2.0f;
  LoopBus bus(Samples(LOOP_SECONDS), 1);
  const Wavetable& sine = Wavetable::PureSine();
  // Starts 1.5 s in, lasts 0.8 s + 0.2 s: the last 0.5 s land at the start of the loop.
  bus.AddHeldNote(1.5f, 0.5f, sine, 500.0f, 0.8f, {.attackSeconds = 0.01f, .releaseSeconds = 0.2f});
  const std::span<const float> s = bus.Samples();
  // Between the wrapped end at 0.5 s and the start at 1.5 s nothing may be written. The hold ends
  // at 2.3 s, which is 0.3 s into the loop, and the release fills the time from there to 0.5 s.
  EXPECT_EQ(Peak(s.subspan(Samples(0.5f), Samples(1.0f))), 0.0f);
  EXPECT_NEAR(Peak(s.subspan(Samples(1.6f), Samples(0.1f))), 0.5f, 0.01f);
  EXPECT_NEAR(Peak(s.subspan(Samples(0.1f), Samples(0.1f))), 0.5f, 0.01f);  // held, wrapped
  EXPECT_LT(Peak(s.subspan(Samples(0.49f), Samples(0.01f))), 0.01f);         // released
  EXPECT_NEAR(UpwardZeroCrossings(s.subspan(Samples(1.6f), Samples(0.2f))), 100, 1);
}

TEST(LoopBusTest, UpsamplingFollowsTheFullRateWaveRoundTheSeam) {
  // Exactly 120 cycles of 300 Hz fit the loop, so the wave is periodic in it.
  static constexpr float HZ = 300.0f;
  static constexpr float LOOP_SECONDS = 0.4f;
  LoopBus low(Samples(LOOP_SECONDS), 4);
  low.Add(SineWave(HZ, LOOP_SECONDS, low.Rate()), 0, 1.0f);
  LoopBus full(Samples(LOOP_SECONDS), 1);
  low.UpsampleInto(full);
  const std::vector<float> reference = SineWave(HZ, LOOP_SECONDS);
  ASSERT_EQ(full.Samples().size(), reference.size());
  float worst = 0.0f;
  // Covers the last samples as well, where a value between two low-rate samples has to be formed
  // from the end and the start of the loop.
  for (std::size_t i = 0; i < reference.size(); ++i) worst = std::max(worst, std::fabs(full.Samples()[i] - reference[i]));
  EXPECT_LT(worst, 0.01f);
}

}  // namespace
}  // namespace art
