/*
 * Mixes notes into a circular sample buffer that may run at a fraction of the mixer's rate.
 * HeldNoteSteps synthesises a note in blocks and passes each to Add, which does the wrapping;
 * UpsampleSteps then adds a slower bus into a faster one. Both are coroutines that pause between
 * stretches of work, and AddHeldNote and UpsampleInto simply run them to the end. Put all notes
 * into the slow bus before upsampling it, because later ones would not reach the other bus.
 */
#include "game/art/loop_bus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "game/art/sound_synth.h"

namespace art {

// Here `divider` is the parameter, so it is valid although the member of that name is initialised
// after samples. The zero fill lets notes be summed from the start.
LoopBus::LoopBus(std::size_t mixerSamples, int divider)
    : samples(mixerSamples / static_cast<std::size_t>(divider), 0.0f), divider(divider) {}

float LoopBus::Rate() const {
  return static_cast<float>(engine::AudioMixer::SAMPLE_RATE) / static_cast<float>(divider);
}

std::size_t LoopBus::Index(float seconds) const {
  return seconds > 0.0f ? static_cast<std::size_t>(std::lround(seconds * Rate())) : 0;
}

// The bus must not be empty. On a bus of 100 samples, a note of 250 at offset 130 starts at 30 and
// is added in runs of 70, 100 and 80, so a long note overlaps itself.
void LoopBus::Add(std::span<const float> note, std::size_t offset, float gain) {
  std::size_t at = offset % samples.size();
  for (std::size_t done = 0; done < note.size(); at = 0) {
    const std::size_t run = std::min(note.size() - done, samples.size() - at);
    for (std::size_t i = 0; i < run; ++i) samples[at + i] += gain * note[done + i];
    done += run;
  }
}

void LoopBus::AddHeldNote(float startSeconds, float gain, const Wavetable& timbre, float hz, float holdSeconds,
                          const NoteShape& shape) {
  HeldNoteSteps(startSeconds, gain, timbre, hz, holdSeconds, shape).Finish();
}

SynthesisSteps LoopBus::HeldNoteSteps(float startSeconds, float gain, const Wavetable& timbre, float hz,
                                      float holdSeconds, const NoteShape& shape) {
  static constexpr float VIBRATO_HZ = 5.0f;
  static constexpr std::size_t BLOCK = 1024;  // small enough to stay in the cache
  static constexpr std::size_t BLOCKS_PER_PAUSE = 16;
  const float rate = Rate();
  // A sample of a divided bus spans `divider` mixer samples, so the phase must move that many
  // times as far to keep the pitch.
  const float phaseStepsPerHz = PHASE_STEPS_PER_HZ * static_cast<float>(divider);
  const std::size_t hold = Index(holdSeconds);
  // At least one sample of release, and of attack below, keeps the two step divisions from
  // dividing by zero.
  const std::size_t length = hold + std::max<std::size_t>(1, Index(shape.releaseSeconds));
  const std::size_t attack = std::max<std::size_t>(1, Index(shape.attackSeconds));
  const float attackStep = 1.0f / static_cast<float>(attack);
  const float releaseStep = 1.0f / static_cast<float>(length - hold);
  // Factor per sample that brings the level to 1/e, about 0.37, after decaySeconds. It goes on
  // acting during the release.
  const float decay = shape.decaySeconds > 0.0f ? std::exp(-1.0f / (shape.decaySeconds * rate)) : 1.0f;
  const bool chorus = shape.detune != 0.0f;
  const bool vibrato = shape.vibratoDepth != 0.0f;
  const float stepHigh = hz * (1.0f + shape.detune) * phaseStepsPerHz;
  const float stepLow = hz * (1.0f - shape.detune) * phaseStepsPerHz;
  // Steps must stay below 2^31, half a turn per sample, to fit the signed conversion; this holds
  // for the bent steps further down too.
  const auto vibratoStep = static_cast<Phase>(static_cast<std::int32_t>(VIBRATO_HZ * phaseStepsPerHz));
  const float vibratoGrowth = 1.0f / (0.5f * rate);
  const Wavetable& sine = Wavetable::PureSine();
  Phase phaseHigh = 0;
  Phase phaseLow = Phase{1} << 31;  // half a turn apart
  Phase vibratoPhase = 0;
  auto stepHighNow = static_cast<Phase>(static_cast<std::int32_t>(stepHigh));
  auto stepLowNow = static_cast<Phase>(static_cast<std::int32_t>(stepLow));
  // Two voices are summed when there is chorus, so each gets half the gain.
  float level = chorus ? 0.5f * gain : gain;
  const std::size_t offset = Index(startSeconds);
  std::array<float, BLOCK> block;
  for (std::size_t start = 0; start < length; start += BLOCK) {
    const std::size_t count = std::min(BLOCK, length - start);
    for (std::size_t k = 0; k < count; ++k) {
      float value = timbre.At(phaseHigh);
      phaseHigh += stepHighNow;
      if (chorus) {
        value += timbre.At(phaseLow);
        phaseLow += stepLowNow;
      }
      block[k] = level * value;
      level *= decay;
      if (vibrato) {
        const float depth = shape.vibratoDepth * std::min(1.0f, static_cast<float>(start + k) * vibratoGrowth);
        const float bend = 1.0f + depth * sine.At(vibratoPhase);
        vibratoPhase += vibratoStep;
        // Only the step changes, never the phase itself, so the wave bends without a jump.
        stepHighNow = static_cast<Phase>(static_cast<std::int32_t>(stepHigh * bend));
        stepLowNow = static_cast<Phase>(static_cast<std::int32_t>(stepLow * bend));
      }
    }
    // The attack and the release touch only the blocks they overlap.
    for (std::size_t i = start; i < std::min(attack, start + count); ++i) block[i - start] *= static_cast<float>(i) * attackStep;
    // Starting no earlier than hold keeps the unsigned i - hold from wrapping. If the attack is
    // longer than the hold, both ramps apply to the shared samples.
    for (std::size_t i = std::max(hold, start); i < start + count; ++i) {
      block[i - start] *= 1.0f - Smooth(static_cast<float>(i - hold) * releaseStep);
    }
    Add(std::span<const float>(block.data(), count), offset + start, 1.0f);
    // Pauses after blocks 15, 31 and so on, every 16384 samples; until the steps are finished the
    // bus holds only part of the note.
    if ((start / BLOCK) % BLOCKS_PER_PAUSE == BLOCKS_PER_PAUSE - 1) co_await SynthesisSteps::Pause();
  }
}

void LoopBus::UpsampleInto(LoopBus& full) const { UpsampleSteps(full).Finish(); }

SynthesisSteps LoopBus::UpsampleSteps(LoopBus& full) const {
  static constexpr std::size_t SAMPLES_PER_PAUSE = 8192;
  // Both buses must come from the same mixerSamples and this divider must be a multiple of the
  // other: with 48000 samples and dividers 4 and 1, 12000 samples times 4 fill the full bus
  // exactly.
  const std::size_t factor = static_cast<std::size_t>(divider / full.divider);
  // Catmull-Rom weights of the four neighbours x[j-1], x[j], x[j+1], x[j+2] at each fraction.
  std::vector<std::array<float, 4>> weights(factor);
  for (std::size_t p = 0; p < factor; ++p) {
    // At t = 0 the weights are 0, 1, 0, 0, which keeps the original sample; at 0.5 they are
    // -0.0625, 0.5625, 0.5625, -0.0625.
    const float t = static_cast<float>(p) / static_cast<float>(factor);
    const float t2 = t * t;
    const float t3 = t2 * t;
    weights[p] = {0.5f * (-t3 + 2.0f * t2 - t), 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f),
                  0.5f * (-3.0f * t3 + 4.0f * t2 + t), 0.5f * (t3 - t2)};
  }
  const std::size_t n = samples.size();
  for (std::size_t j = 0; j < n; ++j) {
    // Neighbours wrap round the loop: with n = 100 and j = 99 they are 98, 0 and 1. The bus needs
    // at least two samples for this.
    const float before = samples[j > 0 ? j - 1 : n - 1];
    const float here = samples[j];
    const float next = samples[j + 1 < n ? j + 1 : j + 1 - n];
    const float after = samples[j + 2 < n ? j + 2 : j + 2 - n];
    for (std::size_t p = 0; p < factor; ++p) {
      const auto& w = weights[p];
      full.samples[j * factor + p] += w[0] * before + w[1] * here + w[2] * next + w[3] * after;
    }
    if (j % SAMPLES_PER_PAUSE == SAMPLES_PER_PAUSE - 1) co_await SynthesisSteps::Pause();
  }
}

}  // namespace art
