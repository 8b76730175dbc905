/*
 * Plays effects and background music through one audio source, held by a single instance that is
 * kept across scene loads. Clips may arrive after a sound is asked for: TakeClips fills the slots
 * still empty, a request for music waits in musicWanted, and an effect without its clip first runs
 * finishClips. The on/off switch lives in the preferences, so a toggle is heard only after
 * RefreshVolume.
 */
#include "game/audio/sound_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"

engine::Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
  if (DestroyIfAnother(Instance.Get())) return;
  Instance = this;
  gameObject().scene().KeepAcrossLoads(gameObject());
  audioSource = GetComponent<engine::AudioSource>();
}

void SoundManager::Start() { RefreshVolume(); }

// The stored number means disabled: 0, also the default, is sound on, and 1 is mute.
int SoundManager::StoredSwitch() const { return engine().preferences().GetInt(KEY_DISABLED, 0); }

bool SoundManager::VolumeIsOn() const { return StoredSwitch() == 0; }

void SoundManager::ToggleVolume() {
  engine().preferences().SetInt(KEY_DISABLED, StoredSwitch() == 0 ? 1 : 0);
  engine().preferences().Save();
}

void SoundManager::RefreshVolume() { audioSource->SetVolume(StoredSwitch() == 1 ? 0.0f : 1.0f); }

void SoundManager::TakeClips(const art::SoundBank& bank) {
  const std::pair<Clip*, const Clip*> effects[] = {
      {&soundButton, &bank.soundButton},           {&soundMagic1, &bank.soundMagic1},
      {&soundMagic2, &bank.soundMagic2},           {&soundSpell1, &bank.soundSpell1},
      {&soundPlacePath, &bank.soundPlacePath},     {&soundRotatePath, &bank.soundRotatePath},
      {&soundAppearPath, &bank.soundAppearPath},   {&soundPickUpPath, &bank.soundPickUpPath},
      {&soundRotateWorld, &bank.soundRotateWorld}, {&soundImpact, &bank.soundImpact},
      {&soundForest, &bank.soundForest},           {&soundSwoosh, &bank.soundSwoosh}};
  for (const auto& [mine, made] : effects) {
    // A clip already set is kept, so this can be called again as more of the bank fills.
    if (!*mine && *made) *mine = *made;
  }
  if (!audioSource->clip && bank.music) {
    audioSource->clip = bank.music;
    if (musicWanted) PlayBGM();
  }
}

void SoundManager::PlayBGM() {
  // True only while there is no clip to play; the check below keeps a repeated call from
  // restarting music that is already running.
  musicWanted = !audioSource->clip;
  if (audioSource->clip && !audioSource->IsPlaying()) audioSource->Play();
}

void SoundManager::StopBGM() {
  musicWanted = false;
  audioSource->Stop();
}

void SoundManager::PlayOnce(const Clip& clip, float volumeScale) {
  // clip refers to the member slot itself, so a clip that finish() puts there is the one played
  // below; a copy would still be empty.
  if (!clip && finishClips) {
    const std::function<void()> finish = finishClips;  // finishing clears finishClips
    finish();
  }
  audioSource->PlayOneShot(clip, volumeScale);
}

void SoundManager::PlaySoundButton() { PlayOnce(soundButton); }
void SoundManager::PlaySoundMagic1() { PlayOnce(soundMagic1, MAGIC1_VOLUME_SCALE); }
void SoundManager::PlaySoundMagic2() { PlayOnce(soundMagic2); }
void SoundManager::PlaySoundSpell1() { PlayOnce(soundSpell1); }
void SoundManager::PlaySoundPlacePath() { PlayOnce(soundPlacePath); }
void SoundManager::PlaySoundRotatePath() { PlayOnce(soundRotatePath); }
void SoundManager::PlaySoundAppearPath() { PlayOnce(soundAppearPath); }
void SoundManager::PlaySoundPickUpPath() { PlayOnce(soundPickUpPath); }
void SoundManager::PlaySoundRotateWorld() { PlayOnce(soundRotateWorld); }
void SoundManager::PlaySoundImpact() { PlayOnce(soundImpact, IMPACT_VOLUME_SCALE); }
void SoundManager::PlaySoundForest() { PlayOnce(soundForest); }
void SoundManager::PlaySoundSwoosh() { PlayOnce(soundSwoosh); }
