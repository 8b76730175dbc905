#include "game/art/noise_source.h"

namespace art {

NoiseSource::NoiseSource(std::uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}  // 0 would stick at 0

float NoiseSource::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // The top 24 bits convert to float exactly, so the result never rounds up to 1.
  return static_cast<float>(static_cast<std::int32_t>(state) >> 8) * (1.0f / 8388608.0f);
}

float NoiseSource::Between(float low, float high) {
  return low + (high - low) * (0.5f * Next() + 0.5f);
}

}  // namespace art
