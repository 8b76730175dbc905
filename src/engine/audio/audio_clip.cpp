/*
 * Divides sample count by rate to get a clip's length: 22050 samples at 44100 last 0.5 seconds.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

float AudioClip::Seconds() const {
  if (sampleRate <= 0) return 0.0f;
  return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

}  // namespace engine
