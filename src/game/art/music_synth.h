// The background music: a calm 36-second loop in D major (pad, bass, kalimba, a simple tune),
// synthesized at start-up. Every note tail that runs past the end is wrapped round to the
// start, so the last sample joins the first like any two neighbours and the loop has no seam.
// Usage: mixer.PlayLoop(source, SynthesizeMusic());
#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/art/synthesis_steps.h"

namespace art {

// Peaks at SoundBank::MUSIC_PEAK_DB.
std::shared_ptr<const engine::AudioClip> SynthesizeMusic();
// The same music, a few notes a step; `music` is set by the last step.
SynthesisSteps MusicSteps(std::shared_ptr<const engine::AudioClip>& music);

}  // namespace art
