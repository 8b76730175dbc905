// The background music: a calm 36-second loop in D major (pad, bass, kalimba, a simple tune),
// synthesized at start-up. Every note tail that runs past the end is wrapped round to the
// start, so the last sample joins the first like any two neighbours and the loop has no seam.
// Usage: mixer.PlayLoop(source, SynthesizeMusic());
#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"

namespace art {

// Peaks at SoundBank::MUSIC_PEAK_DB.
std::shared_ptr<const engine::AudioClip> SynthesizeMusic();

}  // namespace art
