// Colours as four bytes for vertex streams.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/colour.h"

namespace render::detail {

inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline std::array<std::uint8_t, 4> ToRgba8(const engine::Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace render::detail
