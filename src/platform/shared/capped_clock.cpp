/*
 * Measures the time between calls; a counter that runs backwards gives 0, not a negative delta.
 */
#include "platform/shared/capped_clock.h"

#include <algorithm>

namespace platform {

double CappedClock::NextDeltaSeconds() {
  const double now = now_();
  const double delta = started_ ? now - last_ : FIRST_DELTA;
  started_ = true;
  last_ = now;
  return std::clamp(delta, 0.0, MAX_DELTA);
}

}  // namespace platform
