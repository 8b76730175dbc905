/*
 * The signal tools behind the sounds: they add tones and noise to a buffer, shape its level,
 * filter it and wrap it as a clip. The Add functions sum into what the buffer already holds, while
 * the filters, envelopes and fades rewrite it in place. Times are given in seconds and converted
 * by Samples at the mixer's rate. No filter state survives a call, so a sound must be filtered as
 * one whole buffer, not in pieces.
 */
#include "game/art/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace art {

namespace {

constexpr float RATE = static_cast<float>(engine::AudioMixer::SAMPLE_RATE);
constexpr float PI = 3.14159265358979f;
constexpr std::size_t FILTER_BLOCK = 32;  // samples between coefficient updates of a sweep
constexpr float INAUDIBLE = 1e-4f;        // -80 dBFS: a step this small is lost in the rest of a clip

// Multiplier per sample of an exponential decay with time constant seconds.
float DecayPerSample(float seconds) {
  // After the given time the level has fallen to 1 / e, about 37%. A time of 0 or less gives 1,
  // which means no decay at all.
  return seconds > 0.0f ? std::exp(-1.0f / (seconds * RATE)) : 1.0f;
}

// Smoothing factor of a one-pole filter with the given corner.
float OnePole(float cutoffHz) {
  return 1.0f - std::exp(-2.0f * PI * cutoffHz / RATE);
}

}  // namespace

std::size_t Samples(float seconds) {
  // Rounds to the nearest sample. Negative times become 0, so the unsigned result cannot wrap to a
  // huge count.
  return seconds > 0.0f ? static_cast<std::size_t>(std::lround(seconds * RATE)) : 0;
}

// For example, -20 dB gives 0.1 and -3 dB gives about 0.708.
float DbToGain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

// Steps a phase through a sine table and multiplies the result by a linear attack and an
// exponential decay. The decay runs from the first sample, so a long attack peaks below the
// amplitude.
void AddTone(std::span<float> out, const Tone& tone) {
  const std::size_t begin = Samples(tone.startSeconds);
  if (begin >= out.size()) return;
  const std::size_t attack = Samples(tone.attackSeconds);
  const float riseStep = attack > 0 ? 1.0f / static_cast<float>(attack) : 1.0f;
  const float endHz = tone.endHz > 0.0f ? tone.endHz : tone.startHz;
  const float glide = DecayPerSample(tone.glideSeconds);
  const float decay = DecayPerSample(tone.decaySeconds);
  const Phase vibratoStep = PhaseStep(tone.vibratoHz);
  const float endStep = endHz * PHASE_STEPS_PER_HZ;
  // The pitch is held as the end step plus an offset that shrinks by a constant factor per sample,
  // so a glide moves fast at first and then settles.
  float glideOffset = (tone.startHz - endHz) * PHASE_STEPS_PER_HZ;
  float level = tone.amplitude;
  // A decaying tone ends where it falls below INAUDIBLE.
  std::size_t length = out.size() - begin;
  // Both conditions protect the logarithms: a decay of 1 would divide by zero, and a level of 0 or
  // under the threshold has no valid length. From amplitude 1, the cut comes after about 9.2 time
  // constants: 0.092 s for a decay time of 0.01 s.
  if (decay < 1.0f && std::fabs(level) > INAUDIBLE) {
    const float audible = std::log(INAUDIBLE / std::fabs(level)) / std::log(decay);
    length = std::min(length, static_cast<std::size_t>(audible) + 1);
  }
  const Wavetable& sine = Wavetable::PureSine();
  const bool bending = glideOffset != 0.0f || tone.vibratoDepth != 0.0f;
  Phase phase = 0;
  Phase vibratoPhase = 0;
  auto step = static_cast<Phase>(static_cast<std::int32_t>(endStep + glideOffset));
  for (std::size_t i = 0; i < length; ++i) {
    const float rise = i < attack ? static_cast<float>(i) * riseStep : 1.0f;
    out[begin + i] += level * rise * sine.At(phase);
    phase += step;
    level *= decay;
    // A tone without glide or vibrato keeps its first step and skips this work for each sample.
    if (bending) {
      glideOffset *= glide;
      float bent = endStep + glideOffset;
      if (tone.vibratoDepth != 0.0f) {
        bent *= 1.0f + tone.vibratoDepth * sine.At(vibratoPhase);
        vibratoPhase += vibratoStep;
      }
      step = static_cast<Phase>(static_cast<std::int32_t>(bent));
    }
  }
}

// Each partial is a separate tone with its own decay, which lets the timbre change while the sound
// rings.
void AddStruck(std::span<float> out, float baseHz, float startSeconds, float amplitude,
               std::span<const Partial> partials, float attackSeconds) {
  for (const Partial& partial : partials) {
    Tone tone;
    tone.startHz = baseHz * partial.ratio;
    tone.amplitude = amplitude * partial.amplitude;
    tone.startSeconds = startSeconds;
    tone.attackSeconds = attackSeconds;
    tone.decaySeconds = partial.decaySeconds;
    AddTone(out, tone);
  }
}

void AddNoise(std::span<float> out, NoiseSource& noise, float amplitude) {
  for (float& sample : out) sample += amplitude * noise.Next();
}

// The gain is 0 before the start and after the release, so everything outside the envelope is
// silenced. A stage of zero length is never entered, so its division by zero cannot happen.
void ApplyEnvelope(std::span<float> samples, const Envelope& envelope) {
  const std::size_t start = Samples(envelope.startSeconds);
  const std::size_t attack = Samples(envelope.attackSeconds);
  const std::size_t hold = Samples(envelope.holdSeconds);
  const std::size_t release = Samples(envelope.releaseSeconds);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float gain = 0.0f;
    if (i >= start) {
      const std::size_t t = i - start;
      if (t < attack) {
        gain = Smooth(static_cast<float>(t) / static_cast<float>(attack));
      } else if (t < attack + hold) {
        gain = 1.0f;
      } else if (t < attack + hold + release) {
        gain = 1.0f - Smooth(static_cast<float>(t - attack - hold) / static_cast<float>(release));
      }
    }
    samples[i] *= gain;
  }
}

void ApplyDecay(std::span<float> samples, float startSeconds, float decaySeconds) {
  const float decay = DecayPerSample(decaySeconds);
  float level = 1.0f;
  // Samples before the start keep their level, unlike in ApplyEnvelope.
  for (std::size_t i = Samples(startSeconds); i < samples.size(); ++i) {
    samples[i] *= level;
    level *= decay;
  }
}

void LowPass(std::span<float> samples, float cutoffHz) {
  const float a = OnePole(cutoffHz);
  float state = 0.0f;
  for (float& sample : samples) {
    // Moves a fixed fraction of the way to each input sample. The state starts at 0, so a sudden
    // start is softened too.
    state += a * (sample - state);
    sample = state;
  }
}

void HighPass(std::span<float> samples, float cutoffHz) {
  const float a = OnePole(cutoffHz);
  float low = 0.0f;
  for (float& sample : samples) {
    // Tracks the slow part of the signal as LowPass does and subtracts it, leaving the fast part.
    low += a * (sample - low);
    sample -= low;
  }
}

void BandPassSweep(std::span<float> samples, float fromHz, float toHz, float q, bool arc) {
  // Topology-preserving state-variable filter: stable under fast coefficient changes.
  const float k = 1.0f / q;
  const float ratio = toHz / fromHz;
  const float length = static_cast<float>(std::max<std::size_t>(1, samples.size()));
  float ic1 = 0.0f;
  float ic2 = 0.0f;
  for (std::size_t blockStart = 0; blockStart < samples.size(); blockStart += FILTER_BLOCK) {
    // Uses the middle of the block. In a last, partial block this can pass 1, hence the clamp
    // below.
    const float progress = (static_cast<float>(blockStart) + 0.5f * FILTER_BLOCK) / length;
    const float travel = arc ? Sine(0.5f * std::min(progress, 1.0f)) : std::min(progress, 1.0f);
    // Raising the ratio to a power makes the sweep even in pitch: halfway on a straight sweep from
    // 900 to 5500 Hz is about 2225 Hz, not 3200. The cap keeps the tangent below its pole at half
    // the sample rate.
    const float centre = std::min(fromHz * std::pow(ratio, travel), 0.45f * RATE);
    const float g = std::tan(PI * centre / RATE);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const std::size_t blockEnd = std::min(samples.size(), blockStart + FILTER_BLOCK);
    for (std::size_t i = blockStart; i < blockEnd; ++i) {
      const float v3 = samples[i] - ic2;
      const float v1 = a1 * ic1 + a2 * v3;
      const float v2 = ic2 + a2 * ic1 + a3 * v3;
      // Both integrator states carry over from block to block, so new coefficients do not restart
      // the filter.
      ic1 = 2.0f * v1 - ic1;
      ic2 = 2.0f * v2 - ic2;
      // Multiplying by k, which is 1 / q, keeps the gain at the centre at 1 for every q, so a
      // narrower band is not louder there.
      samples[i] = k * v1;
    }
  }
}

void FadeEdges(std::span<float> samples, float fadeInSeconds, float fadeOutSeconds) {
  // Fades are limited to the buffer's length. If they overlap, both gains apply to the shared
  // samples.
  const std::size_t fadeIn = std::min(samples.size(), Samples(fadeInSeconds));
  const std::size_t fadeOut = std::min(samples.size(), Samples(fadeOutSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= Smooth(static_cast<float>(i) / static_cast<float>(fadeIn));
  // The last sample lands exactly on zero.
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= Smooth(static_cast<float>(i) / static_cast<float>(fadeOut));
  }
}

float Peak(std::span<const float> samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

void NormalizePeak(std::span<float> samples, float peakDb) {
  const float peak = Peak(samples);
  // Silent or empty buffers are left alone, as there is no peak to divide by. Otherwise a peak of
  // 0.5 brought to -3 dB is scaled by 0.708 / 0.5, about 1.42.
  if (peak <= 0.0f) return;
  const float gain = DbToGain(peakDb) / peak;
  for (float& sample : samples) sample *= gain;
}

// Takes name and samples by value and moves them on, so a caller that moves its buffer in avoids a
// copy. The clip is const from here on, so holders can share it.
std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples) {
  return std::make_shared<const engine::AudioClip>(
      engine::AudioClip{std::move(name), engine::AudioMixer::SAMPLE_RATE, std::move(samples)});
}

}  // namespace art
