/*
 * Keeps a list of the fingers that are down, in press order, each with its key, id and last window
 * point. Press adds an entry, Seen updates its point, and Release or ReleaseAll removes it. Remap
 * and CancelAll turn the list into events for the engine.
 */
#include "platform/shared/finger_tracker.h"

#include <algorithm>

#include "engine/ui/pointer_input.h"
#include "platform/shared/portrait_frame.h"

namespace platform {

int FingerTracker::Press(Key key) {
  // A repeated press gets its old id back, so one finger never holds two entries.
  if (auto id = Find(key)) return *id;
  // With ids 0 and 2 in use, the search stops at 1.
  int id = 0;
  while (std::any_of(down_.begin(), down_.end(), [&](const Down& d) { return d.id == id; })) ++id;
  // The point stays at 0, 0 until Seen is called, and Remap would use it as it is.
  down_.push_back({key, id, glm::vec2(0)});
  return id;
}

std::optional<int> FingerTracker::Find(Key key) const {
  for (const Down& d : down_) {
    if (d.key == key) return d.id;
  }
  return std::nullopt;
}

std::optional<int> FingerTracker::Release(Key key) {
  for (auto it = down_.begin(); it != down_.end(); ++it) {
    if (it->key == key) {
      int id = it->id;
      down_.erase(it);
      return id;
    }
  }
  return std::nullopt;
}

std::vector<int> FingerTracker::ReleaseAll() {
  std::vector<int> ids;
  for (const Down& d : down_) ids.push_back(d.id);
  down_.clear();
  return ids;
}

void FingerTracker::Seen(int id, glm::vec2 window) {
  for (Down& d : down_) {
    if (d.id == id) d.window = window;
  }
}

void FingerTracker::Remap(const PortraitFrame& frame, glm::vec2 windowSize, engine::PointerInput& input) const {
  // Keeps the division below from a zero size; written this way round, it also turns away NaN.
  if (!(windowSize.x > 0 && windowSize.y > 0)) return;
  for (const Down& d : down_) {
    // A finger at pixel 270 was at 0.5 of a window 540 wide; once the window is 1080 wide it is at
    // 0.25.
    const glm::vec2 at = d.window / windowSize;
    input.PushFinger(d.id, engine::FingerEventKind::Move, frame.FromWindow(at.x, at.y));
  }
}

void FingerTracker::CancelAll(engine::PointerInput& input) {
  for (int id : ReleaseAll()) {
    // The engine's own touch is already in frame coordinates, unlike the stored window point.
    const engine::Touch* touch = input.FindTouch(id);
    input.PushFinger(id, engine::FingerEventKind::Cancel, touch ? touch->position : glm::vec2(0));
  }
}

}  // namespace platform
