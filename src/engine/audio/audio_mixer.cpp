/*
 * Turns source ids and clips into mixed stereo blocks. PlayLoop and PlayOneShot find the source's
 * slot and prime a voice through StartVoice; Mix then has RenderVoice add each playing voice to a
 * cleared buffer and bends the sum with SoftKnee. Sources, one-shot voices and volumes are shared
 * between threads under one mutex. The public methods take it, while SlotOf, StartVoice and
 * RenderVoice expect it to be held already, since a std::mutex must not be locked twice by one
 * thread.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The renderers rely on this check: with no samples, a loop in RenderExact would take runs of 0
// frames and never finish the block.
bool Playable(const std::shared_ptr<const AudioClip>& clip) {
  return clip && !clip->samples.empty() && clip->sampleRate > 0;
}

}  // namespace

void AudioMixer::Mix(float* interleavedStereo, int frames) {
  if (interleavedStereo == nullptr || frames <= 0) return;
  // Voices add to the buffer instead of overwriting it, so it has to start at zero.
  std::fill(interleavedStereo, interleavedStereo + 2 * frames, 0.0f);
  std::lock_guard lock(mutex);
  for (Source& source : sources) {
    if (source.id != 0 && source.loop.playing) RenderVoice(source.loop, true, interleavedStereo, frames);
  }
  for (Voice& voice : oneShots) {
    if (voice.playing) RenderVoice(voice, false, interleavedStereo, frames);
  }
  // The knee works on the finished sum, because voices that are quiet alone can still add up past
  // 1.
  for (int i = 0; i < 2 * frames; ++i) interleavedStereo[i] = SoftKnee(interleavedStereo[i]);
}

int AudioMixer::CreateSource() {
  std::lock_guard lock(mutex);
  const int id = nextSourceId++;
  // Voices refer to their source by slot index, so growing the vector here may move the sources
  // without breaking a playing one-shot.
  auto freeSlot = std::find_if(sources.begin(), sources.end(), [](const Source& s) { return s.id == 0; });
  // Freed slots are reset on destroy, so a reused one starts like a fresh source.
  if (freeSlot == sources.end()) freeSlot = sources.insert(sources.end(), Source{});
  freeSlot->id = id;
  return id;
}

void AudioMixer::DestroySource(int id) {
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  if (slot < 0) return;
  // One-shots go before the slot is freed; otherwise they would play on at the volume of whichever
  // source takes the slot next.
  for (Voice& voice : oneShots) {
    if (voice.sourceSlot == slot) voice = Voice{};
  }
  sources[slot] = Source{};
}

void AudioMixer::SetSourceVolume(int id, float volume) {
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  if (slot >= 0) sources[slot].volume = std::max(0.0f, volume);
}

float AudioMixer::SourceVolume(int id) const {
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  return slot >= 0 ? sources[slot].volume : 0.0f;
}

void AudioMixer::PlayLoop(int id, std::shared_ptr<const AudioClip> clip) {
  if (!Playable(clip)) return;
  std::shared_ptr<const AudioClip> displaced;  // released after the lock
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  if (slot < 0) return;
  // Moving the old clip out means StartVoice overwrites an empty pointer. If this was the last
  // reference, the samples are freed when displaced goes out of scope, which happens after the
  // guard, declared later, has unlocked.
  displaced = std::move(sources[slot].loop.clip);
  StartVoice(sources[slot].loop, std::move(clip), slot, 1.0f);
}

void AudioMixer::StopLoop(int id) {
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  // The clip stays in the voice, so stopping frees nothing under the lock; a later PlayLoop starts
  // from the beginning.
  if (slot >= 0) sources[slot].loop.playing = false;
}

bool AudioMixer::IsLoopPlaying(int id) const {
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  return slot >= 0 && sources[slot].loop.playing;
}

void AudioMixer::PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!Playable(clip)) return;
  std::shared_ptr<const AudioClip> displaced;  // released after the lock
  std::lock_guard lock(mutex);
  const int slot = SlotOf(id);
  if (slot < 0) return;
  auto idle = std::find_if(oneShots.begin(), oneShots.end(), [](const Voice& v) { return !v.playing; });
  if (idle == oneShots.end()) return;
  displaced = std::move(idle->clip);
  StartVoice(*idle, std::move(clip), slot, std::max(0.0f, volumeScale));
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex);
  masterVolume = std::max(0.0f, volume);
}

float AudioMixer::MasterVolume() const {
  std::lock_guard lock(mutex);
  return masterVolume;
}

int AudioMixer::ActiveVoiceCount() const {
  std::lock_guard lock(mutex);
  int count = 0;
  for (const Source& source : sources) count += source.id != 0 && source.loop.playing ? 1 : 0;
  for (const Voice& voice : oneShots) count += voice.playing ? 1 : 0;
  return count;
}

int AudioMixer::SlotOf(int id) const {
  // Free slots carry id 0, so without this test an id of 0 would match one of them.
  if (id <= 0) return -1;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

void AudioMixer::StartVoice(Voice& voice, std::shared_ptr<const AudioClip>&& clip, int slot, float volumeScale) {
  // The rate is read before the clip is moved from. A 22050 Hz clip gives a step of 0.5, so each
  // of its samples spans two output frames.
  voice.step = static_cast<double>(clip->sampleRate) / SAMPLE_RATE;
  voice.clip = std::move(clip);
  voice.position = 0.0;
  voice.volumeScale = volumeScale;
  voice.sourceSlot = slot;
  voice.playing = true;
  // A new voice starts at its target level: clips begin in silence, so there is nothing to smooth.
  voice.gain = TargetGain(voice);
}

float AudioMixer::TargetGain(const Voice& voice) const {
  return masterVolume * sources[voice.sourceSlot].volume * voice.volumeScale;
}

void AudioMixer::RenderVoice(Voice& voice, bool looping, float* out, int frames) const {
  const float target = TargetGain(voice);
  // Spreads a volume change evenly over the block: from 1.0 to 0.5 in 500 frames is -0.001 per
  // frame. Mix has already ruled out zero frames.
  const float gainStep = (target - voice.gain) / static_cast<float>(frames);
  const bool playedThrough = voice.step == 1.0 ? RenderExact(voice, looping, gainStep, out, frames)
                                               : RenderResampled(voice, looping, gainStep, out, frames);
  // Landing exactly on the target keeps rounding from drifting across blocks.
  voice.gain = target;
  voice.playing = playedThrough;
}

bool AudioMixer::RenderExact(Voice& voice, bool looping, float gainStep, float* out, int frames) {
  // Clips at the output rate are copied run by run between wraps: no interpolation needed.
  const float* samples = voice.clip->samples.data();
  const std::size_t count = voice.clip->samples.size();
  std::size_t index = static_cast<std::size_t>(voice.position);
  float gain = voice.gain;
  int frame = 0;
  while (frame < frames) {
    // Each run ends at the block's end or the clip's end, whichever comes first. A 100-sample loop
    // at index 90 fills 256 frames with runs of 10, 100, 100 and 46, leaving the index at 46.
    const int run = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frames - frame), count - index));
    for (int i = 0; i < run; ++i) {
      gain += gainStep;
      const float value = samples[index + static_cast<std::size_t>(i)] * gain;
      out[2 * (frame + i)] += value;
      out[2 * (frame + i) + 1] += value;
    }
    frame += run;
    index += static_cast<std::size_t>(run);
    if (index == count) {
      if (!looping) return false;
      index = 0;
    }
  }
  voice.position = static_cast<double>(index);
  return true;
}

bool AudioMixer::RenderResampled(Voice& voice, bool looping, float gainStep, float* out, int frames) {
  const std::vector<float>& samples = voice.clip->samples;
  const std::size_t count = samples.size();
  const double length = static_cast<double>(count);
  float gain = voice.gain;
  double position = voice.position;
  for (int frame = 0; frame < frames; ++frame) {
    const std::size_t index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    // The sample after the last one is the first again for a loop, silence for a one-shot,
    // so a resampled loop wraps without a seam.
    const float next = index + 1 < count ? samples[index + 1] : (looping ? samples[0] : 0.0f);
    gain += gainStep;
    // Linear interpolation: at position 3.25 the value is three quarters of sample 3 plus one
    // quarter of sample 4.
    const float value = (samples[index] + (next - samples[index]) * fraction) * gain;
    out[2 * frame] += value;
    out[2 * frame + 1] += value;
    position += voice.step;
    if (position >= length) {
      if (!looping) return false;
      // The remainder keeps the fractional part across the wrap and stays below length even when
      // one step is longer than the whole clip.
      position = std::fmod(position, length);
    }
  }
  voice.position = position;
  return true;
}

float AudioMixer::SoftKnee(float sample) {
  const float magnitude = std::fabs(sample);
  if (magnitude <= LIMITER_KNEE) return sample;
  // t/(1+t) has slope 1 at the knee (no kink) and approaches 1 without reaching it.
  const float headroom = 1.0f - LIMITER_KNEE;
  // Worked through for a sum of 1.0: over is 0.25 / 0.25 = 1, so the result is 0.75 + 0.25 * 1 / 2
  // = 0.875.
  const float over = (magnitude - LIMITER_KNEE) / headroom;
  return std::copysign(LIMITER_KNEE + headroom * over / (1.0f + over), sample);
}

}  // namespace engine
