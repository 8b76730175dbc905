// Makes the game's sounds while the first scene runs instead of before its first frame: from the
// second frame on, a few milliseconds of synthesis a frame, the music first, each clip handed
// to the SoundManager on the same object as soon as it is done. Music asked for before it
// exists starts when it arrives; an effect asked for early is finished on the spot (nothing
// asked for goes unheard).
//
//   auto& sound = holder.AddComponent<SoundManager>();   // its clips still empty
//   holder.AddComponent<SoundSynthesizer>();
//
// A page uses it: its first frame must not wait, and it is silent until the first touch anyway.
#pragma once
#include <memory>

#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "game/art/sound_bank.h"

class SoundManager;

class SoundSynthesizer : public engine::Component {
 public:
  static constexpr double BUDGET_SECONDS = 0.002;  // of real time a frame, beyond the first step

  std::string_view TypeName() const override { return "SoundSynthesizer"; }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool Done() const { return steps.Done(); }
  // Everything left, now.
  void Finish();

 private:
  void HandOver();

  engine::Ref<SoundManager> manager;
  std::unique_ptr<art::SoundBank> bank = std::make_unique<art::SoundBank>();  // the steps fill it in place
  art::SynthesisSteps steps = art::SoundBankSteps(*bank);
  bool pastFirstFrame = false;
};
