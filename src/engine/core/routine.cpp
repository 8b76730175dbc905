/*
 * Runs coroutines as a cooperative scheduler. Start takes over a coroutine's frame, files it under
 * a fresh id and resumes it; each co_await then writes into the promise what the routine waits
 * for, and ResumeDue reads that back through IsDue to choose whom to resume. Resume, Stop and
 * Finish share the running and stopped flags, so a routine that stops itself does not destroy a
 * frame still executing.
 */
#include "engine/core/routine.h"

#include <cstdio>
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
  std::fputs("routine threw an exception\n", stderr);
  std::terminate();
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.waitKind = Routine::WaitKind::Seconds;
  // Counts from the due time if a timed wait has just ended, else from now. At 60 fps, 0.02 s
  // waits begun at 0 are due at 0.02, 0.04 and 0.06 and resume at about 0.033, 0.05 and 0.067.
  const double start = p.resumedFromSeconds ? p.dueAt : p.routines->Now();
  p.waitUntil = start + static_cast<double>(seconds);
  p.waitFrame = p.routines->Frame();
}

void WaitForFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.waitKind = Routine::WaitKind::Frame;
  p.waitFrame = p.routines->Frame();
}

void WaitFor::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.waitKind = Routine::WaitKind::Routine;
  p.waitTarget = target;
  p.waitFrame = p.routines->Frame();
}

Routines::~Routines() {
  for (auto& [id, entry] : entries_) entry.handle.destroy();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  // Set before the first resume, because the await_suspend functions read the clock and frame
  // through it.
  handle.promise().routines = this;
  std::uint64_t id = nextId_++;
  auto it = entries_.emplace(id, Entry{&owner, handle}).first;
  Resume(id, it->second);
  return RoutineHandle{id};
}

// Copies the finished wait's kind and due time aside first, since the next await_suspend
// overwrites both. Finish erases the entry, so nothing may touch it afterwards.
void Routines::Resume(std::uint64_t id, Entry& entry) {
  entry.running = true;
  auto& p = entry.handle.promise();
  p.resumedFromSeconds = p.waitKind == Routine::WaitKind::Seconds;
  p.dueAt = p.waitUntil;
  p.waitKind = Routine::WaitKind::None;
  entry.handle.resume();
  entry.running = false;
  if (entry.stopped || entry.handle.done()) Finish(id);
}

void Routines::Finish(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.handle.destroy();
  entries_.erase(it);
}

void Routines::Stop(RoutineHandle handle) {
  auto it = entries_.find(handle.id);
  if (it == entries_.end()) return;
  // A routine that stops itself is freed once it has suspended.
  if (it->second.running) {
    it->second.stopped = true;
  } else {
    Finish(handle.id);
  }
}

void Routines::StopAllOf(const Component& owner) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->second.owner == &owner) Stop(RoutineHandle{it->first});
    it = next;
  }
}

bool Routines::IsRunning(RoutineHandle handle) const {
  auto it = entries_.find(handle.id);
  return it != entries_.end() && !it->second.stopped;
}

bool Routines::IsDue(const Entry& entry) const {
  const auto& p = entry.handle.promise();
  switch (p.waitKind) {
    case Routine::WaitKind::Seconds:
      // The tolerance keeps a 0.02 s wait at exactly 50 fps from slipping a frame.
      return frame_ > p.waitFrame && now_ + 1e-7 >= p.waitUntil;
    case Routine::WaitKind::Frame:
      return frame_ > p.waitFrame;
    case Routine::WaitKind::Routine:
      return !IsRunning(p.waitTarget);
    case Routine::WaitKind::None:
      return false;
  }
  return false;
}

void Routines::ResumeDue(FrameKey) {
  // Repeat while something resumed: a routine that ends lets its waiters go on in the same step.
  bool resumedAny = true;
  while (resumedAny) {
    resumedAny = false;
    dueScratch_.clear();
    for (const auto& [id, entry] : entries_) {
      if (!entry.stopped && !entry.running && IsDue(entry)) dueScratch_.push_back(id);
    }
    // Works from copied ids, since resuming can add or erase entries, and looks each one up again
    // because a routine resumed earlier in the list may have stopped it.
    for (std::uint64_t id : dueScratch_) {
      auto it = entries_.find(id);
      if (it == entries_.end() || it->second.stopped || !IsDue(it->second)) continue;
      Resume(id, it->second);
      resumedAny = true;
    }
  }
}

}  // namespace engine
