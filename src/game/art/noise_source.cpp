#include "game/art/noise_source.h"

namespace art {

NoiseSource::NoiseSource(std::uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}  // 0 would stick at 0

float NoiseSource::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
}

float NoiseSource::Between(float low, float high) {
  return low + (high - low) * (0.5f * Next() + 0.5f);
}

}  // namespace art
