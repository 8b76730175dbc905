// A looping sample buffer for composing music: whatever is added past its end wraps round to its
// start, so the finished loop joins end to start like any two neighbouring samples.
// A bus may run at the mixer's rate divided by a whole number: smooth, low parts (pad, bass)
// render on a quarter-rate bus at a quarter of the cost and are then upsampled into the
// full-rate one. Usage: LoopBus low(LOOP_SAMPLES, 4), full(LOOP_SAMPLES, 1);
// low.AddHeldNote(...); low.UpsampleInto(full); full.Add(note, full.Index(t), gain);
#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "game/art/synthesis_steps.h"
#include "game/art/wavetable.h"

namespace art {

struct NoteShape {
  float attackSeconds;        // linear rise
  float releaseSeconds;       // smooth fall to silence after the hold
  float decaySeconds = 0.0f;  // exponential fall while held; 0 holds the level
  float detune = 0.0f;        // two voices, this much sharp and as much flat: a gentle chorus
  float vibratoDepth = 0.0f;  // relative pitch swing at 5 Hz, growing in over half a second
};

class LoopBus {
 public:
  // mixerSamples must be a multiple of divider; the bus holds mixerSamples / divider samples.
  LoopBus(std::size_t mixerSamples, int divider);

  float Rate() const;
  // The bus sample at a time from the loop's start (not wrapped).
  std::size_t Index(float seconds) const;
  std::span<const float> Samples() const { return samples; }
  std::vector<float> TakeSamples() { return std::move(samples); }

  // Adds gain × note from offset on, wrapping round.
  void Add(std::span<const float> note, std::size_t offset, float gain);
  // A held note of a table tone, rendered block by block straight into the bus.
  void AddHeldNote(float startSeconds, float gain, const Wavetable& timbre, float hz, float holdSeconds,
                   const NoteShape& shape);
  // The same, a few blocks a step; timbre and shape must outlive the steps.
  SynthesisSteps HeldNoteSteps(float startSeconds, float gain, const Wavetable& timbre, float hz, float holdSeconds,
                               const NoteShape& shape);
  // Adds this bus into one at the mixer's rate, interpolating (Catmull-Rom) round the loop.
  // The parts on a divided bus must stay far below its half rate so no images reach the output.
  void UpsampleInto(LoopBus& full) const;
  SynthesisSteps UpsampleSteps(LoopBus& full) const;  // the same, a stretch a step

 private:
  std::vector<float> samples;
  int divider;
};

}  // namespace art
