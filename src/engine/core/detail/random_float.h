// Internal to Random: the mapping from one raw 64-bit draw to a float in [a, b]. Exposed so tests
// can check the ends of the range without searching for seeds that hit them.
#pragma once
#include <cstdint>

namespace engine::detail {

// raw 0 gives exactly a, the largest raw value exactly b; b < a is allowed (the result lies
// between them).
float FloatInRange(std::uint64_t raw, float a, float b);

}  // namespace engine::detail
