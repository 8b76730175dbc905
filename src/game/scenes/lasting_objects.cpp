#include "game/scenes/lasting_objects.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/activity/sdk_manager.h"
#include "game/art/sound_bank.h"
#include "game/audio/sound_manager.h"

namespace {

// Synthesized once per process: every engine of a test run shares the same clips.
const art::SoundBank& Bank() {
  static const art::SoundBank bank = art::SynthesizeSoundBank();
  return bank;
}

}  // namespace

void LastingObjects::Create(engine::Engine& engine) {
  const art::SoundBank& bank = Bank();
  engine::GameObject& audio = engine.scene().CreateObject(SOUND_MANAGER);
  auto& source = audio.AddComponent<engine::AudioSource>();
  source.clip = bank.music;
  source.loop = true;
  auto& sound = audio.AddComponent<SoundManager>();
  sound.soundButton = bank.soundButton;
  sound.soundMagic1 = bank.soundMagic1;
  sound.soundMagic2 = bank.soundMagic2;
  sound.soundSpell1 = bank.soundSpell1;
  sound.soundPlacePath = bank.soundPlacePath;
  sound.soundRotatePath = bank.soundRotatePath;
  sound.soundAppearPath = bank.soundAppearPath;
  sound.soundPickUpPath = bank.soundPickUpPath;
  sound.soundRotateWorld = bank.soundRotateWorld;
  sound.soundImpact = bank.soundImpact;
  sound.soundForest = bank.soundForest;
  sound.soundSwoosh = bank.soundSwoosh;
  engine.scene().CreateObject(SDK_MANAGER).AddComponent<Tidewren::SdkManager>();
}
