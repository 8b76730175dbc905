// The two-finger zoom of a level scene, one step per frame after all per-frame updates. A
// pinch starts in the first frame with exactly two fingers off the interface and ends in the
// first frame without exactly two; spreading them zooms in.
//
//   PinchZoom::Step(manager);   // GameManager::LateUpdate
//
// While a pinch lasts no press selects or deselects anything. The zoom is gated by nothing
// else: not the mode, not the win, not the input lock.
#pragma once

class PlayState;

struct PinchZoom {
  static void Step(PlayState& manager);
};
