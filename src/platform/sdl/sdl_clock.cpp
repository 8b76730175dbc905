/*
 * Measures the time since the previous call, with last_ at 0 meaning there was none, and clamps it
 * to 0..MAX_DELTA.
 */
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

double SdlClock::NextDeltaSeconds() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  double delta = FIRST_DELTA;
  if (last_ != 0) delta = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_ = now;
  return std::clamp(delta, 0.0, MAX_DELTA);
}

}  // namespace platform
