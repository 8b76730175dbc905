#include "game/art/music_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "game/art/loop_bus.h"
#include "game/art/sound_bank.h"
#include "game/art/sound_synth.h"
#include "game/art/wavetable.h"

namespace art {

namespace {

using Buffer = std::vector<float>;

// 80 beats per minute: a beat is exactly 33075 samples, so the loop is a whole number of beats.
constexpr std::size_t BEAT = engine::AudioMixer::SAMPLE_RATE * 60 / 80;
constexpr float BEAT_SECONDS = 0.75f;
constexpr int BEATS_PER_BAR = 4;
constexpr float BAR_SECONDS = BEAT_SECONDS * BEATS_PER_BAR;
constexpr int BARS = 12;
constexpr std::size_t LOOP = BEAT * BEATS_PER_BAR * BARS;
// Pad, bass and tune stay below 3 kHz: a quarter of the rate carries them, and what the
// upsampling leaves of their images lies more than 50 dB below them.
constexpr int LOW_BUS_DIVIDER = 4;

struct Chord {
  int bass;                  // MIDI note
  std::array<int, 4> tones;  // MIDI notes of the pad
};

constexpr std::array<Chord, BARS> PROGRESSION = {{
    {50, {57, 61, 64, 66}},  // Dmaj9
    {47, {57, 59, 62, 66}},  // Bm7
    {43, {59, 62, 66, 69}},  // Gmaj9
    {45, {57, 62, 64, 69}},  // Asus4
    {50, {57, 61, 64, 66}},  // Dmaj9
    {42, {57, 61, 64, 66}},  // F#m7
    {43, {59, 62, 66, 69}},  // Gmaj9
    {45, {57, 61, 64, 69}},  // A
    {40, {55, 59, 62, 64}},  // Em7
    {43, {57, 59, 62, 66}},  // Gmaj9
    {47, {57, 59, 62, 66}},  // Bm7
    {45, {57, 62, 64, 69}},  // Asus4
}};

struct MelodyNote {
  float beat;   // onset from the start of the loop
  int midi;
  float beats;  // held length
};

// The tune comes in at the fifth bar, one line a bar; the first four bars are the bed alone.
constexpr std::array<MelodyNote, 20> MELODY = {{
    {16.0f, 78, 2.0f}, {18.0f, 76, 1.0f}, {19.0f, 74, 1.0f},
    {20.0f, 76, 2.5f}, {22.5f, 73, 0.5f}, {23.0f, 71, 1.0f},
    {24.0f, 74, 2.0f}, {26.0f, 78, 1.0f}, {27.0f, 76, 1.0f},
    {28.0f, 76, 1.0f}, {29.0f, 73, 3.0f},
    {32.0f, 83, 1.5f}, {33.5f, 81, 0.5f}, {34.0f, 78, 2.0f},
    {36.0f, 76, 2.0f}, {38.0f, 74, 1.0f}, {39.0f, 76, 1.0f},
    {40.0f, 78, 3.0f}, {43.0f, 74, 1.0f},
    {44.0f, 76, 4.0f},
}};

// Kalimba arpeggio over the pad's chord tones an octave up: index into the chord, -1 rests.
constexpr std::array<std::array<int, 8>, 2> ARPEGGIOS = {{{0, 2, 1, 3, 2, 1, 3, -1}, {1, 3, 2, -1, 0, 2, 3, 1}}};
constexpr std::array<float, 8> ARPEGGIO_ACCENTS = {1.0f, 0.55f, 0.75f, 0.55f, 0.9f, 0.55f, 0.7f, 0.5f};

float MidiHz(int midi) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Each pad tone is held for as long as consecutive chords keep it (round the loop), so a
// shared tone never restarts and two copies of one pitch never beat against each other.
SynthesisSteps AddPad(LoopBus& bus) {
  static constexpr float GAIN = 0.2f;
  static constexpr std::array<float, 4> HARMONICS = {1.0f, 0.35f, 0.12f, 0.05f};
  const Wavetable timbre(HARMONICS);
  const NoteShape shape{.attackSeconds = 0.9f, .releaseSeconds = 1.6f, .detune = 0.0017f};
  const auto holds = [](int bar, int midi) {
    const auto& tones = PROGRESSION[static_cast<std::size_t>((bar + BARS) % BARS)].tones;
    return std::find(tones.begin(), tones.end(), midi) != tones.end();
  };
  for (int bar = 0; bar < BARS; ++bar) {
    for (int midi : PROGRESSION[static_cast<std::size_t>(bar)].tones) {
      if (holds(bar - 1, midi)) continue;  // tied over from the bar before
      int bars = 1;
      while (bars < BARS && holds(bar + bars, midi)) ++bars;
      SynthesisSteps note = bus.HeldNoteSteps(static_cast<float>(bar) * BAR_SECONDS, GAIN, timbre, MidiHz(midi),
                                              static_cast<float>(bars) * BAR_SECONDS, shape);
      while (note.Step()) co_await SynthesisSteps::Pause();
      co_await SynthesisSteps::Pause();
    }
  }
}

SynthesisSteps AddBass(LoopBus& bus) {
  static constexpr float GAIN = 0.45f;
  static constexpr std::array<float, 3> HARMONICS = {1.0f, 0.3f, 0.08f};
  const Wavetable timbre(HARMONICS);
  const NoteShape shape{.attackSeconds = 0.03f, .releaseSeconds = 0.5f, .decaySeconds = 1.8f};
  for (int bar = 0; bar < BARS; ++bar) {
    bus.AddHeldNote(static_cast<float>(bar) * BAR_SECONDS, GAIN, timbre,
                    MidiHz(PROGRESSION[static_cast<std::size_t>(bar)].bass), 3.4f * BEAT_SECONDS, shape);
    co_await SynthesisSteps::Pause();
  }
}

// Plucked tines: one rendering per pitch, mixed in at every onset.
SynthesisSteps AddKalimba(LoopBus& bus) {
  static constexpr float GAIN = 0.3f;
  static constexpr float NOTE_SECONDS = 1.5f;
  static constexpr std::array<Partial, 3> TINE = {{{1.0f, 1.0f, 0.45f}, {3.0f, 0.05f, 0.15f}, {5.93f, 0.12f, 0.04f}}};
  std::array<Buffer, 128> byPitch;
  for (int bar = 0; bar < BARS; ++bar) {
    const Chord& chord = PROGRESSION[static_cast<std::size_t>(bar)];
    const auto& pattern = ARPEGGIOS[static_cast<std::size_t>(bar % 2)];
    // Softer while the tune plays over it.
    const float section = bar >= 4 ? 0.7f : 1.0f;
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      if (pattern[step] < 0) continue;
      const int midi = chord.tones[static_cast<std::size_t>(pattern[step])] + 12;
      Buffer& note = byPitch[static_cast<std::size_t>(midi)];
      if (note.empty()) {
        note.assign(Samples(NOTE_SECONDS), 0.0f);
        AddStruck(note, MidiHz(midi), 0.0f, 1.0f, TINE);
        FadeEdges(note, 0.0f, 0.3f);
      }
      const std::size_t onset = static_cast<std::size_t>(bar * BEATS_PER_BAR) * BEAT + step * BEAT / 2;
      bus.Add(note, onset, GAIN * section * ARPEGGIO_ACCENTS[step]);
      co_await SynthesisSteps::Pause();
    }
  }
}

SynthesisSteps AddMelody(LoopBus& bus) {
  static constexpr float GAIN = 0.35f;
  static constexpr std::array<float, 3> HARMONICS = {1.0f, 0.12f, 0.04f};
  const Wavetable timbre(HARMONICS);
  const NoteShape shape{.attackSeconds = 0.07f, .releaseSeconds = 0.35f, .decaySeconds = 3.0f, .vibratoDepth = 0.004f};
  for (const MelodyNote& tune : MELODY) {
    bus.AddHeldNote(tune.beat * BEAT_SECONDS, GAIN, timbre, MidiHz(tune.midi), tune.beats * BEAT_SECONDS - 0.05f, shape);
    co_await SynthesisSteps::Pause();
  }
}

// NormalizePeak over a long buffer, a stretch a step.
SynthesisSteps NormalizeSteps(std::vector<float>& samples, float peakDb) {
  static constexpr std::size_t STRETCH = 131072;
  float peak = 0.0f;
  for (std::size_t at = 0; at < samples.size(); at += STRETCH) {
    const std::size_t count = std::min(STRETCH, samples.size() - at);
    peak = std::max(peak, Peak(std::span<const float>(samples).subspan(at, count)));
    co_await SynthesisSteps::Pause();
  }
  if (peak <= 0.0f) co_return;
  const float gain = DbToGain(peakDb) / peak;
  for (std::size_t at = 0; at < samples.size(); at += STRETCH) {
    const std::size_t end = std::min(samples.size(), at + STRETCH);
    for (std::size_t i = at; i < end; ++i) samples[i] *= gain;
    co_await SynthesisSteps::Pause();
  }
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SynthesizeMusic() {
  std::shared_ptr<const engine::AudioClip> music;
  MusicSteps(music).Finish();
  return music;
}

SynthesisSteps MusicSteps(std::shared_ptr<const engine::AudioClip>& music) {
  LoopBus low(LOOP, LOW_BUS_DIVIDER);
  co_await SynthesisSteps::Pause();
  for (SynthesisSteps part = AddPad(low); part.Step();) co_await SynthesisSteps::Pause();
  for (SynthesisSteps part = AddBass(low); part.Step();) co_await SynthesisSteps::Pause();
  for (SynthesisSteps part = AddMelody(low); part.Step();) co_await SynthesisSteps::Pause();
  LoopBus full(LOOP, 1);
  co_await SynthesisSteps::Pause();
  for (SynthesisSteps part = low.UpsampleSteps(full); part.Step();) co_await SynthesisSteps::Pause();
  // The kalimba's bright overtones need the full rate.
  for (SynthesisSteps part = AddKalimba(full); part.Step();) co_await SynthesisSteps::Pause();
  std::vector<float> loop = full.TakeSamples();
  for (SynthesisSteps part = NormalizeSteps(loop, SoundBank::MUSIC_PEAK_DB); part.Step();) {
    co_await SynthesisSteps::Pause();
  }
  music = MakeClip("music", std::move(loop));
}

}  // namespace art
