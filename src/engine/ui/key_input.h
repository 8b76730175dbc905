// The keys pressed since the last frame, as the platform reported them: the keyboard's
// counterpart of PointerInput's fingers. Owned by the Engine and applied first in the input
// step, so every component sees the same list for one whole frame.
//
//   // platform backend, between frames (after routing Escape and F, see key.h):
//   engine.keys().Push({engine::Key::Tab, /*shift=*/true});
//   // game code, any time during the frame:
//   for (const engine::KeyPress& press : engine().keys().Presses()) ...
//
// A press is seen in exactly one frame, in the order pushed; a held key's repeats are the
// platform's to drop.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/frame_key.h"
#include "engine/ui/key.h"

namespace engine {

class KeyInput {
 public:
  void Push(KeyPress press) { pending_.push_back(press); }
  // Frame driver, at the start of the input step.
  void ApplyPending(FrameKey) {
    presses_ = std::move(pending_);
    pending_.clear();
  }

  const std::vector<KeyPress>& Presses() const { return presses_; }

 private:
  std::vector<KeyPress> pending_;
  std::vector<KeyPress> presses_;
};

}  // namespace engine
