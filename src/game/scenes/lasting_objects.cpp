#include "game/scenes/lasting_objects.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/activity/sdk_manager.h"
#include "game/art/sound_bank.h"
#include "game/audio/sound_manager.h"
#include "game/audio/sound_synthesizer.h"

namespace {

// Synthesized once per process: every engine of a test run shares the same clips.
const art::SoundBank& Bank() {
  static const art::SoundBank bank = art::SynthesizeSoundBank();
  return bank;
}

}  // namespace

void LastingObjects::Create(engine::Engine& engine, Sounds sounds) {
  engine::GameObject& audio = engine.scene().CreateObject(SOUND_MANAGER);
  audio.AddComponent<engine::AudioSource>().loop = true;
  auto& sound = audio.AddComponent<SoundManager>();
  // A newcomer removes itself at once; the first one keeps its sounds.
  const bool first = SoundManager::Instance.Get() == &sound;
  if (first && sounds == Sounds::WhileRunning) audio.AddComponent<SoundSynthesizer>();
  if (first && sounds == Sounds::BeforeFirstFrame) sound.TakeClips(Bank());
  engine.scene().CreateObject(SDK_MANAGER).AddComponent<Tidewren::SdkManager>();
}
