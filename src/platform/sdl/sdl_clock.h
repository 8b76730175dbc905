// Real time from SDL's performance counter. A long stall (a dragged window, a debugger)
// counts as MAX_DELTA so the game never leaps ahead.
#pragma once
#include <cstdint>

#include "engine/core/clock.h"

namespace platform {

class SdlClock : public engine::ClockSource {
 public:
  static constexpr double MAX_DELTA = 0.1;
  static constexpr double FIRST_DELTA = 1.0 / 60.0;

  double NextDeltaSeconds() override;

 private:
  std::uint64_t last_ = 0;
};

}  // namespace platform
