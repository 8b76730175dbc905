// Software mixer: mono clips onto interleaved stereo float output at SAMPLE_RATE.
// Usage: the main thread makes a source with CreateSource() and plays clips on it through the
// returned id: one loop per source (PlayLoop/StopLoop) and any number of overlapping one-shots
// (PlayOneShot), each scaled by its own factor, the source volume and the master volume.
// The audio backend calls Mix() once per output block, from its own thread (SDL's callback)
// or from the main thread (web, headless). Every call is safe against a concurrent Mix();
// Mix() takes the lock for one block, never allocates and never frees memory.
// Clips at another sample rate are resampled linearly while they play.
// Volume changes ramp over the next block so that switching sound off does not click.
// The sum is shaped by a soft knee above LIMITER_KNEE, so the output stays inside (-1, 1).
#pragma once
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  // One-shots asked for while this many already play are dropped.
  static constexpr int MAX_ONE_SHOTS = 32;
  // Summed output below this magnitude passes unchanged; above it bends smoothly towards 1.
  static constexpr float LIMITER_KNEE = 0.75f;

  // Fills frames stereo frames (2 * frames floats); silence when nothing plays.
  void Mix(float* interleavedStereo, int frames);

  // Ids are never reused: an id of a destroyed source is ignored by every call.
  int CreateSource();
  // Stops the source's loop and one-shots at once.
  void DestroySource(int id);
  // Applies to the source's loop and one-shots, including those already playing. Negative = 0.
  void SetSourceVolume(int id, float volume);
  // 0 for an unknown id.
  float SourceVolume(int id) const;

  // Starts clip from its beginning as the source's loop, replacing any current loop.
  // A null or empty clip, or one without a valid sample rate, is ignored.
  void PlayLoop(int id, std::shared_ptr<const AudioClip> clip);
  void StopLoop(int id);
  bool IsLoopPlaying(int id) const;

  // Plays clip once, overlapping everything else, at volumeScale (negative = 0).
  void PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale);

  // Negative = 0.
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Loops and one-shots currently playing.
  int ActiveVoiceCount() const;

 private:
  struct Voice {
    // An ended voice keeps its clip until the slot is reused, so Mix never frees memory.
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip samples
    double step = 1.0;      // clip samples per output frame
    float volumeScale = 1.0f;
    float gain = 0.0f;      // gain applied at the end of the last block; ramps towards the target
    int sourceSlot = -1;
    bool playing = false;
  };

  struct Source {
    int id = 0;  // 0 marks a free slot
    float volume = 1.0f;
    Voice loop;
  };

  int SlotOf(int id) const;
  void StartVoice(Voice& voice, std::shared_ptr<const AudioClip>&& clip, int slot, float volumeScale);
  float TargetGain(const Voice& voice) const;
  void RenderVoice(Voice& voice, bool looping, float* out, int frames) const;
  // Both add one block of voice to out; false once a one-shot has played to its end.
  static bool RenderExact(Voice& voice, bool looping, float gainStep, float* out, int frames);
  static bool RenderResampled(Voice& voice, bool looping, float gainStep, float* out, int frames);
  static float SoftKnee(float sample);

  mutable std::mutex mutex;
  std::vector<Source> sources;
  std::array<Voice, MAX_ONE_SHOTS> oneShots;
  float masterVolume = 1.0f;
  int nextSourceId = 1;
};

}  // namespace engine
