// A mono sound clip: float samples in -1..1 at its own sample rate.
// Usage: clips are built once (synthesized at start-up) and shared read-only as
// std::shared_ptr<const AudioClip>; the mixer keeps a reference while a voice plays one.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;          // for logs and test artefacts
  int sampleRate = 44100;    // frames per second; the mixer resamples other rates
  std::vector<float> samples;  // mono, -1..1

  // Length in seconds; 0 for an empty clip or a clip without a valid rate.
  float Seconds() const;
};

}  // namespace engine
