// The game's single owner of audio: the background music on its AudioSource's own clip, every
// sound effect as a one-shot on the same source, and the stored sound switch.
//   auto& holder = scene.CreateObject("SoundManager");
//   holder.AddComponent<engine::AudioSource>();                      // before the manager
//   auto& sound = holder.AddComponent<SoundManager>();
//   sound.TakeClips(bank);            // the music on the source, the effects in the fields
//   SoundManager::Instance->PlaySoundButton();
// The first one created becomes Instance and survives every scene load, so the music never
// breaks; a later one destroys its own object while it is created. Instance reads as missing
// before the first one exists; callers that may run without one test it.
// On or off is stored, not held: "sound_disabled" = 1 means off. The volume (0 or 1, for the
// music and every one-shot alike) follows the store only when RefreshVolume() runs.
#pragma once
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "game/art/sound_bank.h"

class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static engine::Ref<SoundManager> Instance;
  // Preferences key of the sound switch: 1 off, 0 on, absent reads as 0.
  static constexpr const char* KEY_DISABLED = "sound_disabled";

  std::string_view TypeName() const override { return "SoundManager"; }
  void Awake() override;
  void Start() override;

  // Set in the scene.
  Clip soundButton;
  Clip soundMagic1;
  Clip soundMagic2;
  Clip soundSpell1;
  Clip soundPlacePath;
  Clip soundRotatePath;
  Clip soundAppearPath;
  Clip soundPickUpPath;
  Clip soundRotateWorld;
  Clip soundImpact;
  Clip soundForest;
  Clip soundSwoosh;

  // Takes the bank's clips that are made, leaving the others as they are; the music, when it
  // arrives after PlayBGM asked for it, starts then.
  void TakeClips(const art::SoundBank& bank);
  // Set while clips are still being made (SoundSynthesizer): makes all of them now, so an
  // effect asked for early still plays.
  std::function<void()> finishClips;

  // True when the stored switch is exactly 0.
  bool VolumeIsOn() const;
  // Stores 1 when the stored value is 0, else 0, and saves. Leaves the volume alone.
  void ToggleVolume();
  // Volume 0 when the stored switch is exactly 1, else 1.
  void RefreshVolume();
  // Starts the music unless it is already playing: a repeated call never restarts it. Before
  // the music exists, it starts when TakeClips brings it (unless StopBGM came in between).
  void PlayBGM();
  void StopBGM();

  void PlaySoundButton();
  void PlaySoundMagic1();
  void PlaySoundMagic2();
  void PlaySoundSpell1();
  void PlaySoundPlacePath();
  void PlaySoundRotatePath();
  void PlaySoundAppearPath();
  void PlaySoundPickUpPath();
  void PlaySoundRotateWorld();
  void PlaySoundImpact();
  void PlaySoundForest();
  void PlaySoundSwoosh();

 private:
  static constexpr float MAGIC1_VOLUME_SCALE = 0.5f;
  static constexpr float IMPACT_VOLUME_SCALE = 0.4f;

  int StoredSwitch() const;
  void PlayOnce(const Clip& clip, float volumeScale = 1);

  engine::Ref<engine::AudioSource> audioSource;
  bool musicWanted = false;
};
