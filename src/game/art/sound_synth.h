// Offline DSP building blocks for the game's synthesized sounds. Everything renders into mono
// float buffers at the mixer's rate before the first frame, so the inner loops avoid libm calls
// per sample: integer phase accumulators reading wavetables, multiplicative decays, filter
// coefficients updated per block. Times are in seconds from the start of the buffer.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/art/noise_source.h"
#include "game/art/wavetable.h"

namespace art {

// Sample count (or index) of a duration at the mixer's rate.
std::size_t Samples(float seconds);
float DbToGain(float db);

// sin(2π·turns) for |turns| < 2^31; absolute error below 4e-6. For set-up and block-rate
// use: per-sample oscillators read Wavetable::PureSine() instead, which is cheaper.
inline float Sine(float turns) {
  float x = turns - static_cast<float>(static_cast<std::int64_t>(turns));  // (-1, 1)
  x -= x >= 0.5f ? 1.0f : (x < -0.5f ? -1.0f : 0.0f);                     // [-0.5, 0.5)
  // sin(2πx) = sign(x)·sin(2πq), q = the distance of |x| from the nearer zero, at most 0.25.
  const float q = 0.25f - std::fabs(std::fabs(x) - 0.25f);
  const float q2 = q * q;
  // Taylor series of sin(2πq) to q^9.
  const float s = q * (6.28318531f + q2 * (-41.3417022f + q2 * (81.6052493f + q2 * (-76.7058597f + q2 * 42.0587713f))));
  return std::copysign(s, x);
}

// 0 → 1 with zero slope at both ends (smoothstep), for t in [0, 1]: fades without clicks.
inline float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// One sine voice with an optional exponential pitch glide and vibrato; every frequency it
// reaches stays below half the mixer's rate.
struct Tone {
  float startHz = 440.0f;
  float endHz = 0.0f;            // glide target; 0 keeps startHz
  float glideSeconds = 0.05f;    // time constant of the glide
  float amplitude = 1.0f;
  float startSeconds = 0.0f;
  float attackSeconds = 0.002f;  // linear rise from silence
  float decaySeconds = 0.0f;     // exponential time constant from the onset; 0 sustains
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;     // relative pitch swing, 0.01 = ±1 %
};
void AddTone(std::span<float> out, const Tone& tone);

// A struck body: partials at ratio × baseHz, each with its own level and decay.
struct Partial {
  float ratio;
  float amplitude;
  float decaySeconds;
};
void AddStruck(std::span<float> out, float baseHz, float startSeconds, float amplitude,
               std::span<const Partial> partials, float attackSeconds = 0.002f);

void AddNoise(std::span<float> out, NoiseSource& noise, float amplitude);

// Smooth attack, flat hold, smooth release; silence before and after.
struct Envelope {
  float attackSeconds;
  float holdSeconds;
  float releaseSeconds;
  float startSeconds = 0.0f;
};
void ApplyEnvelope(std::span<float> samples, const Envelope& envelope);
// Exponential decay with the given time constant, starting at startSeconds.
void ApplyDecay(std::span<float> samples, float startSeconds, float decaySeconds);

// One-pole filters (6 dB per octave); the high-pass at a few Hz also removes DC.
void LowPass(std::span<float> samples, float cutoffHz);
void HighPass(std::span<float> samples, float cutoffHz);

// Resonant band-pass (state-variable, unity gain at the centre) whose centre moves from fromHz
// to toHz over the buffer: along a straight line in pitch, or out and back when arc is set.
void BandPassSweep(std::span<float> samples, float fromHz, float toHz, float q, bool arc);

// Smooth fades so a clip starts and ends in silence.
void FadeEdges(std::span<float> samples, float fadeInSeconds, float fadeOutSeconds);
float Peak(std::span<const float> samples);
// Scales so that the largest magnitude is peakDb dBFS; silence stays silence.
void NormalizePeak(std::span<float> samples, float peakDb);

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples);

}  // namespace art
