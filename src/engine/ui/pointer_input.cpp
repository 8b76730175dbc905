/*
 * Turns queued finger events into one touch list per frame. PushFinger only queues; ApplyPending
 * drops the touches that finished in the last frame, resets the others and replays the queue onto
 * them. Events that follow a finger's down or up in the same batch go back into the queue for the
 * next call. The queries read the list as the last ApplyPending left it, so that call has to come
 * first in each frame.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace engine {

namespace {

template <class Touches>
auto FindById(Touches& touches, int fingerId) -> decltype(&touches.front()) {
  auto it = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches.end() ? nullptr : &*it;
}

}  // namespace

void PointerInput::PushFinger(int fingerId, FingerEventKind kind, glm::vec2 screenPixels) {
  pending_.push_back({fingerId, kind, screenPixels});
}

Touch* PointerInput::Find(int fingerId) { return FindById(touches_, fingerId); }

const Touch* PointerInput::FindTouch(int fingerId) const { return FindById(touches_, fingerId); }

void PointerInput::MoveTo(Touch& touch, glm::vec2 position) {
  // Adds up over the frame: moves from 10 to 15 and then to 12 give a delta of 2.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.phase = TouchPhase::Moved;
}

void PointerInput::ApplyPending(FrameKey) {
  backThisFrame_ = backPending_;
  backPending_ = false;
  // Has to precede the replay. An ended touch still in the list would be found by its id, and a
  // new down of that finger would move it instead of beginning a touch.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }

  // Fingers that went down or up this frame; their later events keep their order in `later`.
  std::vector<int> settled;
  std::vector<FingerEvent> later;
  for (const FingerEvent& e : pending_) {
    if (std::find(settled.begin(), settled.end(), e.fingerId) != settled.end()) {
      later.push_back(e);
      continue;
    }
    // Held-back events skip this line, so they move the pointer only in the frame that replays
    // them.
    if (e.fingerId == PRIMARY_FINGER) pointerPosition_ = e.position;
    Touch* touch = Find(e.fingerId);
    switch (e.kind) {
      case FingerEventKind::Down:
        // A second down without an up (a backend that lost the up) just moves the finger.
        if (touch) {
          MoveTo(*touch, e.position);
          break;
        }
        touches_.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began});
        settled.push_back(e.fingerId);
        break;
      case FingerEventKind::Move:
        if (touch) MoveTo(*touch, e.position);
        break;
      case FingerEventKind::Up:
      case FingerEventKind::Cancel:
        if (!touch) break;
        // MoveTo sets the phase to Moved, so the final phase must be written after it.
        MoveTo(*touch, e.position);
        touch->phase = e.kind == FingerEventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        settled.push_back(e.fingerId);
        break;
    }
  }
  pending_ = std::move(later);

  for (Touch& t : touches_) {
    // Moves that cancel out, or that repeat the old position, count as standing still.
    if (t.phase == TouchPhase::Moved && t.deltaPosition == glm::vec2(0)) t.phase = TouchPhase::Stationary;
  }
}

bool PointerInput::PrimaryDownThisFrame() const {
  const Touch* t = FindTouch(PRIMARY_FINGER);
  return t && t->phase == TouchPhase::Began;
}

bool PointerInput::IsOverUI(int fingerId) const {
  const Touch* t = FindTouch(fingerId);
  return t && ui_.IsOverUI(t->position);
}

}  // namespace engine
