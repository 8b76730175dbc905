// One cycle of a harmonic spectrum, read with linear interpolation: a rich, band-limited tone
// for the price of one table lookup per sample. Oscillators keep their phase as a Phase, a
// 32-bit fraction of a turn, so stepping it is one integer add that wraps round by itself.
// Usage: Wavetable organ(harmonics); Phase p = 0; const Phase step = PhaseStep(220.0f);
// then per sample: value = organ.At(p); p += step;   Wavetable::PureSine() is a plain sine.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace art {

using Phase = std::uint32_t;
inline constexpr float PHASE_STEPS_PER_HZ = 4294967296.0f / static_cast<float>(engine::AudioMixer::SAMPLE_RATE);

// The phase step per sample of a frequency below half the mixer's rate.
inline Phase PhaseStep(float hz) {
  return static_cast<Phase>(static_cast<std::int32_t>(hz * PHASE_STEPS_PER_HZ));
}

class Wavetable {
 public:
  static constexpr int SIZE = 2048;         // a sine read from it is off by less than 2e-6
  static constexpr int FRACTION_BITS = 21;  // 32 phase bits = 11 index bits (SIZE) + 21
  static constexpr Phase FRACTION_MASK = (Phase{1} << FRACTION_BITS) - 1;

  // harmonicAmplitudes[i] is the level of harmonic i + 1 (sine phase).
  explicit Wavetable(std::span<const float> harmonicAmplitudes);

  // A single sine, built on first use and shared.
  static const Wavetable& PureSine();

  // Inline: it runs once per sample per voice.
  float At(Phase phase) const {
    const std::size_t index = phase >> FRACTION_BITS;
    const float fraction = static_cast<float>(phase & FRACTION_MASK) * (1.0f / (FRACTION_MASK + 1.0f));
    const float a = table[index];
    return a + (table[index + 1] - a) * fraction;
  }

 private:
  std::vector<float> table;  // SIZE + 1 entries; the last repeats the first for interpolation
};

}  // namespace art
