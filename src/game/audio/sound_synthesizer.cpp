/*
 * Spreads the making of the sounds over frames: Update runs steps until the frame's time is spent,
 * Finish runs all that is left, and both pass the bank to the manager through HandOver.
 */
#include "game/audio/sound_synthesizer.h"

#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/audio/sound_manager.h"

void SoundSynthesizer::Awake() {
  manager = GetComponent<SoundManager>();
  if (SoundManager* sound = manager.Get()) sound->finishClips = [this] { Finish(); };
}

void SoundSynthesizer::Update() {
  if (!pastFirstFrame) {
    pastFirstFrame = true;  // the first frame shows at once
    return;
  }
  if (Done()) return;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(BUDGET_SECONDS);
  // The step comes before the clock test, so a frame makes progress even when one step overruns
  // the budget.
  while (steps.Step() && Clock::now() < end) {
  }
  HandOver();
}

void SoundSynthesizer::OnDestroy() {
  // The hook captures this component, so it must go when the component does.
  if (SoundManager* sound = manager.Get()) sound->finishClips = nullptr;
}

void SoundSynthesizer::Finish() {
  steps.Finish();
  HandOver();
}

void SoundSynthesizer::HandOver() {
  SoundManager* sound = manager.Get();
  if (!sound) return;
  sound->TakeClips(*bank);
  if (Done()) sound->finishClips = nullptr;
}
