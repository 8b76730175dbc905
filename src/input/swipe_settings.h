// What the touch package counts as a swipe (see TouchInput::onSwipe).
//
//   input.swipeSettings = {.minimumDistance = 80, .maximumDuration = 0.4f,
//                          .ignoreIf = [this](const touch::Finger& f) { return StartsOnPiece(f); }};
#pragma once
#include <functional>

namespace touch {

class Finger;

struct SwipeSettings {
  float minimumDistance = 50;      // from the down position to the up position, scaled pixels
  float maximumDuration = 0.5f;    // seconds from down to up
  bool ignoreStartedOverGui = true;
  std::function<bool(const Finger&)> ignoreIf;  // true refuses the swipe; empty refuses none
};

}  // namespace touch
