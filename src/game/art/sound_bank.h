// The game's sound effects and music, synthesized at start-up (no audio files).
// Usage: SoundBank bank = SynthesizeSoundBank(); then hand bank.soundButton etc. to the sound
// manager and loop bank.music. Every clip is mono at the mixer's rate; effects start and end in
// silence and peak at EFFECT_PEAK_DB, the music at MUSIC_PEAK_DB, leaving room for overlaps.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/art/synthesis_steps.h"

namespace art {

struct SoundBank {
  static constexpr float EFFECT_PEAK_DB = -3.0f;
  static constexpr float MUSIC_PEAK_DB = -9.0f;
  static constexpr float MAX_EFFECT_SECONDS = 2.5f;
  static constexpr float MIN_MUSIC_SECONDS = 30.0f;

  std::shared_ptr<const engine::AudioClip> soundButton;       // wooden click
  std::shared_ptr<const engine::AudioClip> soundMagic1;       // rising chime, scene changes
  std::shared_ptr<const engine::AudioClip> soundMagic2;       // two-note chime, level buttons
  std::shared_ptr<const engine::AudioClip> soundSpell1;       // shimmer, the celebration
  std::shared_ptr<const engine::AudioClip> soundPlacePath;    // soft thud
  std::shared_ptr<const engine::AudioClip> soundRotatePath;   // tick
  std::shared_ptr<const engine::AudioClip> soundAppearPath;   // pop
  std::shared_ptr<const engine::AudioClip> soundPickUpPath;   // lift
  std::shared_ptr<const engine::AudioClip> soundRotateWorld;  // whoosh
  std::shared_ptr<const engine::AudioClip> soundImpact;       // low impact
  std::shared_ptr<const engine::AudioClip> soundForest;       // forest bed: breeze and birds
  std::shared_ptr<const engine::AudioClip> soundSwoosh;       // quick bright swoosh
  std::shared_ptr<const engine::AudioClip> music;             // seamless loop

  // The twelve effects in declaration order.
  std::vector<std::shared_ptr<const engine::AudioClip>> Effects() const;
};

SoundBank SynthesizeSoundBank();
// The same bank a clip or a few notes a step, the music first; each clip is set in `bank` by the
// step that finishes it (the others stay empty until then). `bank` must outlive the steps.
SynthesisSteps SoundBankSteps(SoundBank& bank);

}  // namespace art
