/*
 * Forwards a component's playback to the AudioMixer found in its scene's services, under one mixer
 * source id. SourceId creates that id on first need, so calls made before Awake work too, and
 * OnDestroy gives it back.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

AudioMixer& AudioSource::Mixer() const { return gameObject().scene().services().Get<AudioMixer>(); }

int AudioSource::SourceId() {
  if (sourceId_ == 0) {
    sourceId_ = Mixer().CreateSource();
    // Carries over the volume held by the component, as a new mixer source starts at 1.
    Mixer().SetSourceVolume(sourceId_, volume_);
  }
  return sourceId_;
}

void AudioSource::Awake() { SourceId(); }

void AudioSource::OnDestroy() {
  if (sourceId_ != 0) Mixer().DestroySource(sourceId_);
  sourceId_ = 0;
}

void AudioSource::Play() {
  if (!clip) return;
  if (loop) {
    Mixer().PlayLoop(SourceId(), clip);
  } else {
    Mixer().PlayOneShot(SourceId(), clip, 1);
  }
}

void AudioSource::Stop() { Mixer().StopLoop(SourceId()); }

// Reports the loop only; a clip played with loop off counts as a one-shot.
bool AudioSource::IsPlaying() const { return sourceId_ != 0 && Mixer().IsLoopPlaying(sourceId_); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (oneShot) Mixer().PlayOneShot(SourceId(), std::move(oneShot), volumeScale);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  Mixer().SetSourceVolume(SourceId(), volume);
}

}  // namespace engine
