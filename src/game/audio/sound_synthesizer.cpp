#include "game/audio/sound_synthesizer.h"

#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/audio/sound_manager.h"

void SoundSynthesizer::Awake() {
  sound_ = GetComponent<SoundManager>();
  if (SoundManager* sound = sound_.Get()) sound->finishClips = [this] { Finish(); };
}

void SoundSynthesizer::Update() {
  if (!pastFirstFrame_) {
    pastFirstFrame_ = true;  // the first frame shows at once
    return;
  }
  if (Done()) return;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(BUDGET_SECONDS);
  while (steps_.Step() && Clock::now() < end) {
  }
  HandOver();
}

void SoundSynthesizer::OnDestroy() {
  if (SoundManager* sound = sound_.Get()) sound->finishClips = nullptr;
}

void SoundSynthesizer::Finish() {
  steps_.Finish();
  HandOver();
}

void SoundSynthesizer::HandOver() {
  SoundManager* sound = sound_.Get();
  if (!sound) return;
  sound->TakeClips(*bank_);
  if (Done()) sound->finishClips = nullptr;
}
