// The game clock. The engine advances it once per frame from an injected source: real time
// on devices, a fixed step headless.
//
//   float now = engine().clock().time;         // seconds since start
//   float dt = engine().clock().deltaTime;     // last frame's duration
#pragma once
#include <cstdint>

namespace engine {

struct FrameClock {
  float time = 0;
  float deltaTime = 0;
  double exactTime = 0;  // the same instant without float rounding, for scheduling
  std::uint64_t frame = 0;
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Seconds since the previous call (the first call returns the first frame's length).
  virtual double NextDeltaSeconds() = 0;
};

class FixedStepClock : public ClockSource {
 public:
  static constexpr double DEFAULT_STEP = 1.0 / 60.0;
  explicit FixedStepClock(double step = DEFAULT_STEP) : step(step) {}
  double NextDeltaSeconds() override { return step; }
  double step;
};

}  // namespace engine
