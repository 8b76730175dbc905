// TickUntil: runs engine frames until a condition holds, for tests that wait on real I/O.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/engine.h"
#include "engine/services/http.h"

namespace activity_test {

// False once a generous guard has passed, so a broken path fails its test instead of hanging.
inline bool TickUntil(engine::Engine& e, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    e.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Ticks until the engine's HTTP client has nothing in flight, then one frame more, so that
// every finished request has also reached its routine.
inline bool TickUntilSettled(engine::Engine& e) {
  const bool settled = TickUntil(e, [&] { return e.http().PendingCount() == 0; });
  e.Tick();
  return settled;
}

}  // namespace activity_test
