#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/detail/random_float.h"

namespace engine {
namespace {

static constexpr int DRAWS = 20000;

// A mixed sequence touching every kind of draw, to compare two sources.
std::vector<std::string> Sample(Random& random) {
  std::vector<std::string> out;
  for (int i = 0; i < 20; ++i) {
    // Draws are kept as text so that ints, floats, vectors and ids fit one list; twenty rounds
    // give 80 entries.
    out.push_back(std::to_string(random.Range(-50, 50)));
    out.push_back(std::to_string(random.Range(0.0f, 10.0f)));
    const glm::vec3 p = random.InsideUnitSphere();
    out.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z));
    out.push_back(random.Uuid());
  }
  return out;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  Random first(1234);
  Random second(1234);
  EXPECT_EQ(Sample(first), Sample(second));

  Random reseeded(99);
  // This draw moves the state on, so the comparison below holds only if Seed discards what came
  // before it.
  reseeded.Range(0, 10);
  reseeded.Seed(1234);
  Random fresh(1234);
  EXPECT_EQ(Sample(reseeded), Sample(fresh));

  Random other(1235);
  Random again(1234);
  EXPECT_NE(Sample(other), Sample(again));
}

TEST(RandomTest, DefaultSeedIsFixed) {
  Random first;
  Random second(Random::DEFAULT_SEED);
  EXPECT_EQ(Sample(first), Sample(second));
}

// Pinned values: recorded replays depend on them, on every standard library. If this fails,
// the distributions changed and old replays no longer repeat.
TEST(RandomTest, SequenceIsPinned) {
  // The ints, floats and id come from one source in this order, so adding or moving a draw here
  // shifts the values after it.
  Random random(20240601);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) {
    ints.push_back(random.Range(0, 1000));
  }
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) {
    floats.push_back(random.Range(-2.0f, 2.0f));
  }
  EXPECT_EQ(ints, (std::vector<int>{922, 695, 317, 192, 935, 692, 745, 949}));
  EXPECT_EQ(floats, (std::vector<float>{1.41112971f, 1.92410016f, 0.590881109f}));
  EXPECT_EQ(random.Uuid(), "bc543b5b-9de1-4202-99a9-588f0599c55b");
}

TEST(RandomTest, IntRangeStaysInHalfOpenRangeAndReachesEveryValue) {
  struct Case {
    int a, b;
  };
  // {7, 8} has room for one value. {0, 1000} averages 20 draws per value, so the chance of missing
  // one of them is a few in a million.
  const Case cases[] = {{0, 2}, {-3, 3}, {7, 8}, {-10, -4}, {0, 1000}};
  Random random(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
      const int v = random.Range(c.a, c.b);
      ASSERT_GE(v, c.a) << c.a << ".." << c.b;
      ASSERT_LT(v, c.b) << c.a << ".." << c.b;
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a)) << c.a << ".." << c.b;
  }
}

// Equal or reversed bounds give back the first argument and are not swapped: Range(5, 2) is 5.
// Float ranges differ, as {3.0f, 1.0f} below spreads over 1 to 3.
TEST(RandomTest, IntRangeWithoutRoomReturnsLowerBound) {
  Random random(7);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(-1, -9), -1);
}

// The distance from LOWEST to HIGHEST is 2^32 - 1, which overflows an int, so a width computed as
// plain b - a would break here.
TEST(RandomTest, IntRangeSpanningWholeIntType) {
  static constexpr int LOWEST = std::numeric_limits<int>::min();
  static constexpr int HIGHEST = std::numeric_limits<int>::max();
  Random random(7);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 100; ++i) {
    const int v = random.Range(LOWEST, HIGHEST);
    ASSERT_LT(v, HIGHEST);
    sawNegative = sawNegative || v < 0;
    sawPositive = sawPositive || v > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, IntRangeIsEven) {
  // Six buckets of 60000 draws: each should get 10000, give or take a few hundred.
  Random random(11);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) {
    ++counts[random.Range(0, 6)];
  }
  for (int count : counts) {
    // The standard deviation of a bucket is about 91 (the root of 60000 * 1/6 * 5/6), so 400 is
    // more than four of them.
    EXPECT_NEAR(count, 10000, 400);
  }
}

TEST(RandomTest, FloatRangeStaysInsideClosedRange) {
  struct Case {
    float a, b;
  };
  const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.25f}, {0.1f, 0.7f}, {3.0f, 1.0f}, {4.0f, 4.0f}};
  Random random(3);
  for (const Case& c : cases) {
    const float low = std::min(c.a, c.b);
    const float high = std::max(c.a, c.b);
    // Both start at the opposite end, so the first draw replaces them. For {4, 4} the margin below
    // is zero and both must equal 4.
    float smallest = high;
    float largest = low;
    for (int i = 0; i < DRAWS; ++i) {
      const float v = random.Range(c.a, c.b);
      ASSERT_GE(v, low) << c.a << ".." << c.b;
      ASSERT_LE(v, high) << c.a << ".." << c.b;
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
    // Spread over the range, not stuck at one end.
    EXPECT_LE(smallest, low + (high - low) * 0.01f) << c.a << ".." << c.b;
    EXPECT_GE(largest, high - (high - low) * 0.01f) << c.a << ".." << c.b;
  }
}

TEST(RandomTest, FloatMappingHitsBothEndsExactly) {
  static constexpr std::uint64_t RAW_MAX = std::numeric_limits<std::uint64_t>::max();
  static constexpr float FLOAT_MAX = std::numeric_limits<float>::max();
  struct Case {
    float a, b;
  };
  // The width of {-FLOAT_MAX, FLOAT_MAX} is infinite as a float, so the mapping has to avoid
  // computing b - a in float. {3, 1} checks that reversed ends keep their direction.
  const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-2.5f, 7.25f}, {3.0f, 1.0f},
                        {-FLOAT_MAX, FLOAT_MAX}, {1e-8f, 3e7f}};
  for (const Case& c : cases) {
    EXPECT_EQ(detail::FloatInRange(0, c.a, c.b), c.a) << c.a << ".." << c.b;
    EXPECT_EQ(detail::FloatInRange(RAW_MAX, c.a, c.b), c.b) << c.a << ".." << c.b;
    // Only the top 24 bits count: the raw values just inside each end map to the ends too.
    EXPECT_EQ(detail::FloatInRange((std::uint64_t{1} << 40) - 1, c.a, c.b), c.a);
    // The shift leaves the top 24 bits set and clears the 40 below them.
    EXPECT_EQ(detail::FloatInRange(RAW_MAX << 40, c.a, c.b), c.b);
    const float middle = detail::FloatInRange(std::uint64_t{1} << 63, c.a, c.b);
    EXPECT_TRUE(std::isfinite(middle));
    EXPECT_GE(middle, std::min(c.a, c.b));
    EXPECT_LE(middle, std::max(c.a, c.b));
  }
  // 2^63 has 2^23 in its top 24 bits, whose largest value is 2^24 - 1. That is a hair above one
  // half, hence the tolerance.
  EXPECT_NEAR(detail::FloatInRange(std::uint64_t{1} << 63, 0.0f, 1.0f), 0.5f, 1e-6f);
}

TEST(RandomTest, InsideUnitSphereFillsTheBallEvenly) {
  Random random(5);
  int innerHalf = 0;  // points with |p| < 0.5: an eighth of the volume
  glm::vec3 sum(0.0f);
  glm::vec3 lowest(1.0f);
  glm::vec3 highest(-1.0f);
  for (int i = 0; i < DRAWS; ++i) {
    const glm::vec3 p = random.InsideUnitSphere();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    innerHalf += glm::length(p) < 0.5f ? 1 : 0;
    sum += p;
    lowest = glm::min(lowest, p);
    highest = glm::max(highest, p);
  }
  // Half the radius holds 0.5^3 = 0.125 of the volume. Choosing the radius evenly would put half
  // of the points in there.
  EXPECT_NEAR(static_cast<double>(innerHalf) / DRAWS, 0.125, 0.015);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(sum[axis] / DRAWS, 0.0f, 0.02f);
    // About 0.18 % of the ball lies beyond 0.95 on one side of an axis, some 37 of the 20000
    // points.
    EXPECT_LT(lowest[axis], -0.95f);
    EXPECT_GT(highest[axis], 0.95f);
  }
}

// Identifiers on a sequence of their own: the game's draws repeat whatever the id seed, and
// the identifiers follow the id seed alone.
TEST(RandomTest, SeededIdsLeaveTheGamesDrawsAsTheyAre) {
  const auto draws = [](Random& random) {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(random.Range(0, 1000));
    return values;
  };
  Random plain(1234);
  const std::vector<int> expected = draws(plain);
  Random first(1234);
  first.SeedIds(1);
  Random second(1234);
  second.SeedIds(2);
  const std::string firstId = first.Uuid();
  const std::string secondId = second.Uuid();
  EXPECT_NE(firstId, secondId);
  EXPECT_NE(firstId, Random(1234).Uuid()) << "not the one every run with the game's seed draws";
  EXPECT_EQ(draws(first), expected) << "a UUID took nothing from the game's sequence";
  EXPECT_EQ(draws(second), expected);
  Random again(99);
  again.SeedIds(1);
  EXPECT_EQ(again.Uuid(), firstId);
}

TEST(RandomTest, UuidIsVersion4LowerCaseAndUnique) {
  const std::regex format("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  Random random(13);
  std::set<std::string> seen;
  std::set<char> variants;
  for (int i = 0; i < 2000; ++i) {
    const std::string uuid = random.Uuid();
    ASSERT_EQ(uuid.size(), 36u);
    ASSERT_TRUE(std::regex_match(uuid, format)) << uuid;
    seen.insert(uuid);
    // Index 19 is the first digit of the fourth group: 8 + 4 + 4 digits and three dashes come
    // before it.
    variants.insert(uuid[19]);
  }
  EXPECT_EQ(seen.size(), 2000u);
  EXPECT_EQ(variants, (std::set<char>{'8', '9', 'a', 'b'}));  // the random variant bits vary
}

}  // namespace
}  // namespace engine
