// Random: the one seedable uniform source of the game (gameplay, effects, UUIDs).
// Usage: random.Range(0, 4) for an int in [0, 4); random.Range(0.5f, 2.f) for a float in
// [0.5, 2]; random.InsideUnitSphere(); random.Uuid() for a fresh identifier.
// A seed fixes the whole sequence on every platform and standard library, so headless replays
// repeat exactly: only std::mt19937_64's raw output is used, the distributions are our own.
// UUIDs can be given a sequence of their own (SeedIds), so a run that repeats its game still
// gives a real store an identifier no other run has.
#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static constexpr std::uint64_t DEFAULT_SEED = 0x4d6f737367617465;  // "Mossgate" in ASCII

  explicit Random(std::uint64_t seed = DEFAULT_SEED);
  void Seed(std::uint64_t seed);

  // Uniform in [a, b); a when b <= a.
  int Range(int a, int b);
  // Uniform in [a, b], both ends included (in 2^24 even steps); b < a gives a value between them.
  float Range(float a, float b);
  // Uniform over the volume of the ball of radius 1 centred at the origin.
  glm::vec3 InsideUnitSphere();
  // A version-4 UUID: 36 lower-case characters, 8-4-4-4-12 hexadecimal digits.
  std::string Uuid();
  // From now on Uuid draws from its own sequence with this seed, and no longer from the one
  // the game's other draws share.
  void SeedIds(std::uint64_t seed);

 private:
  std::mt19937_64 generator;
  std::optional<std::mt19937_64> idGenerator;  // none: UUIDs come from `generator`
};

}  // namespace engine
