/*
 * Drives a coroutine through a handle that one object at a time owns: a move empties the source,
 * and an empty object counts as done.
 */
#include "game/art/synthesis_steps.h"

#include <exception>
#include <utility>

namespace art {

void SynthesisSteps::promise_type::unhandled_exception() { std::terminate(); }

SynthesisSteps& SynthesisSteps::operator=(SynthesisSteps&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

SynthesisSteps::~SynthesisSteps() {
  if (handle_) handle_.destroy();
}

bool SynthesisSteps::Done() const { return !handle_ || handle_.done(); }

bool SynthesisSteps::Step() {
  if (Done()) return false;
  handle_.resume();
  // Already false on the step that runs the last piece.
  return !handle_.done();
}

void SynthesisSteps::Finish() {
  while (Step()) {
  }
}

}  // namespace art
