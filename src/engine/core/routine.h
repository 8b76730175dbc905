// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Fader::FadeIn() {
//     while (alpha < 1) {
//       alpha += 0.05f;
//       co_await engine::WaitForSeconds(0.02f);   // at least one frame
//     }
//   }
//   engine::RoutineHandle h = StartRoutine(FadeIn());   // runs to the first wait now
//   co_await engine::WaitFor(h);                        // inside another routine
//   StopRoutine(h);
//
// Rules that must stay true:
// - Starting a routine runs it at once, inside the starting call, up to its first wait.
// - A wait of t seconds resumes in step 7 of the first later frame whose clock is at least
//   t past the wait's start. A wait that follows a timed wait at once starts when that one
//   was due, not when its frame came: steps of 0.02 s keep to 0.02 s on average at 60 fps
//   instead of taking two frames each. A frame wait resumes in the next frame; waiting on a handle
//   resumes in the frame in which that routine ends (at once if it has already ended).
// - A routine ends when stopped through its handle or when its component's object is
//   deactivated or destroyed; its coroutine frame is freed then (or as soon as it is
//   no longer executing).
// - Never make a capturing lambda a routine: its captures die before the routine does.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/detail/coroutine_compat.h"
#include "engine/core/frame_key.h"

namespace engine {

class Component;
class Routines;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frame, Routine };

  struct promise_type {
    Routines* routines = nullptr;
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;
    std::uint64_t waitFrame = 0;
    // When the routine last resumed from a timed wait: when that wait was due.
    bool resumedFromSeconds = false;
    double dueAt = 0;
    RoutineHandle waitTarget;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

// Constructors rather than aggregates: clang 14 (the web build) has no parenthesised
// aggregate initialisation, and both spellings must compile.
struct WaitForSeconds {
  explicit WaitForSeconds(float inSeconds) : seconds(inSeconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitFor {
  explicit WaitFor(RoutineHandle inTarget) : target(inTarget) {}
  RoutineHandle target;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The scheduler. The engine owns one and resumes due routines in step 7 of each frame.
class Routines {
 public:
  Routines() = default;
  Routines(const Routines&) = delete;
  ~Routines();

  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const { return entries_.size(); }

  // Frame driver. Step 1 sets the frame's clock; step 7 resumes what is due.
  void ResumeDue(FrameKey key);
  void SetClock(FrameKey, double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  double Now() const { return now_; }
  std::uint64_t Frame() const { return frame_; }

 private:
  // Routines are started and stopped through their component (Component::StartRoutine,
  // StopRoutine), which refuses owners that could never end them; the scene ends them all
  // when their object goes inactive or dies.
  friend class Component;
  friend class Scene;
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);

  struct Entry {
    const Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };
  void Resume(std::uint64_t id, Entry& entry);
  bool IsDue(const Entry& entry) const;
  void Finish(std::uint64_t id);

  std::map<std::uint64_t, Entry> entries_;  // ordered by start
  std::vector<std::uint64_t> dueScratch_;
  std::uint64_t nextId_ = 1;
  double now_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
