#include "game/art/wavetable.h"

#include <array>

#include "game/art/sound_synth.h"

namespace art {

Wavetable::Wavetable(std::span<const float> harmonicAmplitudes) : table(SIZE + 1, 0.0f) {
  for (int i = 0; i <= SIZE; ++i) {
    const float turns = static_cast<float>(i) / SIZE;
    for (std::size_t h = 0; h < harmonicAmplitudes.size(); ++h) {
      table[static_cast<std::size_t>(i)] += harmonicAmplitudes[h] * Sine(turns * static_cast<float>(h + 1));
    }
  }
}

const Wavetable& Wavetable::PureSine() {
  static constexpr std::array<float, 1> FUNDAMENTAL = {1.0f};
  static const Wavetable sine(FUNDAMENTAL);
  return sine;
}

}  // namespace art
