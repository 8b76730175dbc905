// Synthesis that can be spread over frames: a coroutine that pauses between pieces of work, so
// a caller may run it a piece at a time, or at once to the end with the same result.
//
//   art::SynthesisSteps Render(std::vector<float>& out) {
//     for (...) { AddTone(out, ...); co_await art::SynthesisSteps::Pause(); }
//   }
//   art::SynthesisSteps steps = Render(samples);   // nothing runs yet
//   while (steps.Step()) { /* a frame goes by */ }   // or steps.Finish();
//
// A step that drives a nested one pauses with it: while (inner.Step()) co_await Pause();
// Arguments must outlive the steps (they are taken by reference; never a capturing lambda).
#pragma once
#include "engine/core/routine.h"

namespace art {

class SynthesisSteps {
 public:
  struct promise_type {
    SynthesisSteps get_return_object() { return SynthesisSteps(Handle::from_promise(*this)); }
    engine::coro::suspend_always initial_suspend() noexcept { return {}; }
    engine::coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = engine::coro::coroutine_handle<promise_type>;

  struct Pause {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  SynthesisSteps(SynthesisSteps&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  SynthesisSteps& operator=(SynthesisSteps&& other) noexcept;
  SynthesisSteps(const SynthesisSteps&) = delete;
  SynthesisSteps& operator=(const SynthesisSteps&) = delete;
  ~SynthesisSteps();

  // Runs up to the next pause; false once everything is done (and from then on).
  bool Step();
  void Finish();
  bool Done() const;

 private:
  explicit SynthesisSteps(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace art
