// Raw pointer input: the touches of this frame, built from the events the platform pushed
// since the last frame. Owned by the Engine and applied first in the input step.
//
//   // platform backend, between frames:
//   engine.input().PushFinger(0, engine::FingerEventKind::Down, {540, 960});
//   // game code, any time during the frame:
//   if (engine.input().PrimaryDownThisFrame() && !engine.input().IsOverUI(0)) ...
//   for (const engine::Touch& t : engine.input().Touches()) ...
//
// Finger ids are small integers that the backend reuses: the mouse and the first finger
// down are 0, the primary pointer.
//
// Every touch is Began in exactly one frame, and Ended or Canceled in exactly one later
// frame, so a tap shorter than a frame is still seen: once a finger has gone down or up in a
// frame, its later events wait for the next frame (a down and up in one batch give Began in
// this frame, Ended in the next). The frame a touch begins shows it where it went down.
// Moves without a touch (a mouse hovering) only move PointerPosition.
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/frame_key.h"

namespace engine {

class UiSystem;

enum class FingerEventKind { Down, Move, Up, Cancel };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};       // screen pixels, origin bottom-left
  glm::vec2 deltaPosition{0};  // movement since the last frame; zero in the Began frame
  TouchPhase phase = TouchPhase::Began;
};

class PointerInput {
 public:
  static constexpr int PRIMARY_FINGER = 0;

  explicit PointerInput(const UiSystem& ui) : ui_(ui) {}

  // From platform backends and test scripts, between frames.
  void PushFinger(int fingerId, FingerEventKind kind, glm::vec2 screenPixels);
  // The system's back: Escape on a desktop, a phone's back button, the browser's back.
  void PushBack() { backPending_ = true; }
  // Frame driver, at the start of the input step.
  void ApplyPending(FrameKey);

  // Current touches in the order they went down; ended ones stay for their Ended frame.
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  // The primary pointer went down this frame.
  bool PrimaryDownThisFrame() const;
  // The primary pointer's last known position.
  glm::vec2 PointerPosition() const { return pointerPosition_; }
  // A back was pushed since the last frame (seen in exactly one frame).
  bool BackThisFrame() const { return backThisFrame_; }
  // The finger's touch lies over a pointer-blocking UI element; false for unknown fingers.
  bool IsOverUI(int fingerId) const;

 private:
  struct FingerEvent {
    int fingerId;
    FingerEventKind kind;
    glm::vec2 position;
  };
  Touch* Find(int fingerId);
  static void MoveTo(Touch& touch, glm::vec2 position);

  const UiSystem& ui_;
  std::vector<FingerEvent> pending_;
  std::vector<Touch> touches_;
  glm::vec2 pointerPosition_{0};
  bool backPending_ = false;
  bool backThisFrame_ = false;
};

}  // namespace engine
