// A component that plays sound through the engine's mixer: its own clip (usually looping
// music) and overlapping one-shots, all at the source's volume.
//
//   auto& source = obj.AddComponent<engine::AudioSource>();
//   source.clip = bank.music;
//   source.Play();                        // no-op restart guard is the caller's (IsPlaying)
//   source.PlayOneShot(bank.click, 0.5f);
//   source.SetVolume(0);                  // mutes music and one-shots alike
#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
 public:
  std::string_view TypeName() const override { return "AudioSource"; }
  void Awake() override;
  void OnDestroy() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = true;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  AudioMixer& Mixer() const;
  int SourceId();
  int sourceId_ = 0;
  float volume_ = 1;
};

}  // namespace engine
