// Distinct codes of small levels for tests that need many: the start base on one pad, the end
// on the next, the world turned a quarter more every sixteen.
#pragma once
#include <string>
#include <vector>

#include "game/level/level_code.h"
#include "game/level/ring_pad.h"

namespace test_support {

inline std::vector<std::string> RingCodes(int count) {
  std::vector<std::string> codes;
  for (int i = 0; i < count; ++i) {
    Data::Level level;
    level.rot = 90 * (i / RingPad::COUNT);
    level.startPoint = RingPad::FromIndex(i % RingPad::COUNT).Base("base-1");
    level.endPoint = RingPad::FromIndex((i + 1) % RingPad::COUNT).Base("base-2");
    codes.push_back(*LevelCode::Encode(level));
  }
  return codes;
}

}  // namespace test_support
