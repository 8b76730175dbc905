#include "game/art/wavetable.h"

#include <array>
#include <cmath>

namespace art {

Wavetable::Wavetable(std::span<const float> harmonicAmplitudes) : table(SIZE + 1, 0.0f) {
  // Built once per timbre, so the exact library sine is affordable here.
  static constexpr double TWO_PI = 6.283185307179586;
  for (int i = 0; i <= SIZE; ++i) {
    double value = 0.0;
    for (std::size_t h = 0; h < harmonicAmplitudes.size(); ++h) {
      value += harmonicAmplitudes[h] * std::sin(TWO_PI * static_cast<double>(h + 1) * i / SIZE);
    }
    table[static_cast<std::size_t>(i)] = static_cast<float>(value);
  }
}

const Wavetable& Wavetable::PureSine() {
  static constexpr std::array<float, 1> FUNDAMENTAL = {1.0f};
  static const Wavetable sine(FUNDAMENTAL);
  return sine;
}

}  // namespace art
