// The art kit's own tiny random source: the same seed gives the same shapes on every
// platform and standard library (std distributions differ between implementations).
//
//   art::Prng rng(seed);
//   float h = rng.Range(0.6f, 1.0f);
//   int n = rng.Int(3, 6);            // 3, 4 or 5
#pragma once
#include <cstdint>

namespace art {

class Prng {
 public:
  explicit Prng(std::uint32_t seed) : state_(seed) {}

  // A well-mixed 32-bit value (a counter run through an integer hash).
  std::uint32_t Next() {
    state_ += 0x9e3779b9u;
    std::uint32_t z = state_;
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [a, b).
  float Range(float a, float b) { return a + (b - a) * Unit(); }
  // Uniform integer in [a, b); a when b <= a.
  int Int(int a, int b) {
    if (b <= a) return a;
    return a + static_cast<int>(Next() % static_cast<std::uint32_t>(b - a));
  }

 private:
  std::uint32_t state_;
};

}  // namespace art
