#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

int AudioSource::SourceId() {
  if (sourceId_ == 0) {
    sourceId_ = engine().audio().CreateSource();
    engine().audio().SetSourceVolume(sourceId_, volume_);
  }
  return sourceId_;
}

void AudioSource::Awake() { SourceId(); }

void AudioSource::OnDestroy() {
  if (sourceId_ != 0) engine().audio().DestroySource(sourceId_);
  sourceId_ = 0;
}

void AudioSource::Play() {
  if (!clip) return;
  if (loop) {
    engine().audio().PlayLoop(SourceId(), clip);
  } else {
    engine().audio().PlayOneShot(SourceId(), clip, 1);
  }
}

void AudioSource::Stop() { engine().audio().StopLoop(SourceId()); }

bool AudioSource::IsPlaying() const { return sourceId_ != 0 && engine().audio().IsLoopPlaying(sourceId_); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (oneShot) engine().audio().PlayOneShot(SourceId(), std::move(oneShot), volumeScale);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  engine().audio().SetSourceVolume(SourceId(), volume);
}

}  // namespace engine
