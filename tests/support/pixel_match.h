// Comparing read-back pixels with engine colours, for tests of drawn frames and written PNGs.
//   EXPECT_TRUE(test_support::Near(shot.PixelAt(1, 1), camera->backgroundColor));
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/colour.h"

namespace test_support {

using Pixel = std::array<std::uint8_t, 4>;

// Red, green and blue each within `tolerance` of the colour in 0..255; alpha is not compared.
inline bool Near(Pixel a, engine::Color c, int tolerance = 3) {
  const float channels[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(a[i]) - static_cast<int>(channels[i] * 255 + 0.5f)) > tolerance) return false;
  }
  return true;
}

}  // namespace test_support
