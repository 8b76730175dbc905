#include "engine/core/random.h"

#include <algorithm>
#include <limits>

#include "engine/core/detail/random_float.h"

namespace engine {

namespace detail {

float FloatInRange(std::uint64_t raw, float a, float b) {
  // The top 24 bits: as many steps as a float's mantissa holds, so 0 and 1 are both reached.
  constexpr float STEPS = 16777215.0f;  // 2^24 - 1
  const float unit = static_cast<float>(raw >> 40) / STEPS;
  // Weighted sum rather than a + (b - a) * unit: exact at both ends and no overflow of b - a.
  // Rounding can still step a hair outside, hence the clamp.
  const float value = a * (1.0f - unit) + b * unit;
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace detail

Random::Random(std::uint64_t seed) : generator(seed) {}

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) {
    return a;
  }
  const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Raw values below 2^64 mod width are rejected: what is left is a whole number of rounds of
  // width, so every remainder is equally likely.
  const std::uint64_t rejectBelow = (std::numeric_limits<std::uint64_t>::max() - width + 1) % width;
  std::uint64_t raw = generator();
  while (raw < rejectBelow) {
    raw = generator();
  }
  return static_cast<int>(a + static_cast<std::int64_t>(raw % width));
}

float Random::Range(float a, float b) { return detail::FloatInRange(generator(), a, b); }

glm::vec3 Random::InsideUnitSphere() {
  // Rejection from the enclosing cube keeps the density even over the volume. The coordinates
  // are drawn in separate statements: argument evaluation order differs between compilers.
  while (true) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) {
      return {x, y, z};
    }
  }
}

void Random::SeedIds(std::uint64_t seed) { idGenerator.emplace(seed); }

std::string Random::Uuid() {
  static constexpr char HEX_DIGITS[] = "0123456789abcdef";
  static constexpr std::uint64_t VERSION_MASK = 0xf000;          // digit 13: the version
  static constexpr std::uint64_t VERSION_4 = 0x4000;
  static constexpr std::uint64_t VARIANT_MASK = 0xc000000000000000;  // top bits of digit 17
  static constexpr std::uint64_t VARIANT_RFC = 0x8000000000000000;   // 10xx: 8, 9, a or b

  std::mt19937_64& source = idGenerator ? *idGenerator : generator;
  const std::uint64_t high = (source() & ~VERSION_MASK) | VERSION_4;
  const std::uint64_t low = (source() & ~VARIANT_MASK) | VARIANT_RFC;
  std::string text;
  text.reserve(36);
  for (int digit = 0; digit < 32; ++digit) {
    if (digit == 8 || digit == 12 || digit == 16 || digit == 20) {
      text.push_back('-');
    }
    const std::uint64_t word = digit < 16 ? high : low;
    const int shift = 60 - 4 * (digit % 16);
    text.push_back(HEX_DIGITS[(word >> shift) & 0xf]);
  }
  return text;
}

}  // namespace engine
