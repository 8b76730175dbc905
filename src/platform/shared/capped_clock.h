// Real time for devices, from whatever counter the backend has. A long stall (a dragged
// window, a debugger, a tab brought back) counts as MAX_DELTA so the game never leaps ahead.
//
//   platform::CappedClock clock([] { return emscripten_get_now() / 1000.0; });
//   clock.Restart();   // after a pause: the next frame counts as an ordinary one
#pragma once
#include <functional>

#include "engine/core/clock.h"

namespace platform {

class CappedClock : public engine::ClockSource {
 public:
  static constexpr double MAX_DELTA = 0.1;
  static constexpr double FIRST_DELTA = 1.0 / 60.0;

  // nowSeconds: any monotonic count of seconds.
  explicit CappedClock(std::function<double()> nowSeconds) : now_(std::move(nowSeconds)) {}

  double NextDeltaSeconds() override;
  // The next delta is FIRST_DELTA whatever time has passed.
  void Restart() { started_ = false; }

 private:
  std::function<double()> now_;
  double last_ = 0;
  bool started_ = false;
};

}  // namespace platform
