// Seeded white noise for the synthesized sounds (xorshift32): the same seed always gives the
// same sounds, on every platform. Usage: NoiseSource noise(7); float n = noise.Next();
#pragma once
#include <cstdint>

namespace art {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed);

  // Uniform in [-1, 1).
  float Next();
  // Uniform in [low, high).
  float Between(float low, float high);

 private:
  std::uint32_t state;
};

}  // namespace art
