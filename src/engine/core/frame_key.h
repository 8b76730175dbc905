// The engine's frame driver calls (Scene::RunUpdate, Physics::Step, Routines::ResumeDue,
// PointerInput::ApplyPending, ...) each take a FrameKey. Only Engine can make one, so game
// code sees those calls but cannot make them: the frame order stays in Engine::Tick alone.
#pragma once

namespace engine {

class Engine;

class FrameKey {
 private:
  friend class Engine;
  FrameKey() = default;
};

}  // namespace engine
