/*
 * Builds each sound effect by adding decaying tones and shaped noise into a silent buffer, then
 * passes it through FinishEffect to become a clip. Short effects are plain functions that return
 * their clip; longer ones are coroutines that pause between pieces of work and set their output at
 * the end. SoundBankSteps runs the music and then all the effects in turn, passing every pause on
 * to its caller, while SynthesizeSoundBank runs the same steps in one go. Each noise source has a
 * fixed seed and is drawn from in order, so adding or moving a draw changes all the noise after it
 * in that effect.
 */
#include "game/art/sound_bank.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "game/art/music_synth.h"
#include "game/art/noise_source.h"
#include "game/art/sound_synth.h"

namespace art {

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;
using Buffer = std::vector<float>;

constexpr float FADE_IN_SECONDS = 0.002f;  // soft enough to stay click-free, short enough for a tick

// The length set here is the length of the finished clip: tones and layers that would run past the
// end are cut off.
Buffer Silence(float seconds) {
  return Buffer(Samples(seconds), 0.0f);
}

// Adds layer, scaled so that its own peak becomes gain: layers mix by level, whatever their source.
void MixLayer(Buffer& out, Buffer layer, float gain) {
  // A peak of 0 dB is a gain of 1, so afterwards gain alone sets the level. The layer is taken by
  // value, so the scaling works on this function's own buffer. A silent layer stays silent.
  NormalizePeak(layer, 0.0f);
  // Layers line up at the first sample. A shorter one, such as the 0.012 s contact noise in
  // Button, sounds only at the start of out.
  for (std::size_t i = 0; i < layer.size() && i < out.size(); ++i) out[i] += gain * layer[i];
}

// White noise through a swept band-pass.
Buffer NoiseBand(NoiseSource& noise, float seconds, float fromHz, float toHz, float q, bool arc) {
  Buffer band = Silence(seconds);
  AddNoise(band, noise, 1.0f);
  BandPassSweep(band, fromHz, toHz, q, arc);
  return band;
}

// Two one-pole passes in a row fall off twice as steeply above the cutoff as a single one, which
// leaves a dull rumble instead of a hiss.
Buffer NoiseLow(NoiseSource& noise, float seconds, float cutoffHz) {
  Buffer low = Silence(seconds);
  AddNoise(low, noise, 1.0f);
  LowPass(low, cutoffHz);
  LowPass(low, cutoffHz);
  return low;
}

// The order matters. The high-pass removes any constant offset first, because it could move the
// ends away from zero if it ran after the fades. Normalizing comes last, since both earlier steps
// change the peak, and scaling keeps the faded ends at zero.
Clip FinishEffect(std::string name, Buffer samples, float fadeOutSeconds) {
  HighPass(samples, 20.0f);
  FadeEdges(samples, FADE_IN_SECONDS, fadeOutSeconds);
  NormalizePeak(samples, SoundBank::EFFECT_PEAK_DB);
  return MakeClip(std::move(name), std::move(samples));
}

// A short bright bell: a strong fundamental, a few harmonics, one glassy inharmonic partial.
void AddChime(Buffer& out, float hz, float startSeconds, float amplitude, float ringSeconds) {
  // Higher partials die sooner, so the bell starts bright and mellows. With ringSeconds 0.45 the
  // four decay times are 0.45, 0.225, 0.135 and 0.054 s.
  const std::array<Partial, 4> partials = {{{1.0f, 1.0f, ringSeconds},
                                            {2.0f, 0.3f, 0.5f * ringSeconds},
                                            {3.0f, 0.12f, 0.3f * ringSeconds},
                                            {5.43f, 0.06f, 0.12f * ringSeconds}}};
  AddStruck(out, hz, startSeconds, amplitude, partials, 0.003f);
}

Clip Button() {
  NoiseSource noise(101);
  Buffer s = Silence(0.12f);
  // A small hard-wood bar: inharmonic modes that die within a few tens of milliseconds.
  const std::array<Partial, 3> wood = {{{1.0f, 1.0f, 0.018f}, {2.57f, 0.4f, 0.009f}, {4.18f, 0.18f, 0.005f}}};
  AddStruck(s, 1150.0f, 0.0f, 1.0f, wood, 0.0015f);
  AddTone(s, {.startHz = 380.0f, .amplitude = 0.35f, .attackSeconds = 0.002f, .decaySeconds = 0.025f});
  // The contact noise is a burst of 12 ms with a decay time of 2 ms, so it colours only the first
  // instant of the click.
  Buffer contact = NoiseBand(noise, 0.012f, 3200.0f, 2400.0f, 1.2f, false);
  ApplyDecay(contact, 0.0f, 0.002f);
  MixLayer(s, contact, 0.4f);
  return FinishEffect("soundButton", std::move(s), 0.03f);
}

// The clip is assigned only after the last pause, so out keeps its old value until the chime is
// complete. The coroutine holds out by reference, so the target must live until then.
SynthesisSteps Magic1(Clip& out) {
  Buffer s = Silence(2.2f);
  // D major arpeggio upwards, each chime a little softer than the last.
  const std::array<float, 4> notes = {1174.66f, 1479.98f, 1760.0f, 2349.32f};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The notes start at 0, 0.07, 0.14 and 0.21 s with amplitudes 1, 0.88, 0.76 and 0.64. Each
    // rings on under the next.
    AddChime(s, notes[i], 0.07f * static_cast<float>(i), 1.0f - 0.12f * static_cast<float>(i), 0.45f);
    co_await SynthesisSteps::Pause();
  }
  out = FinishEffect("soundMagic1", std::move(s), 0.3f);
}

Clip Magic2() {
  Buffer s = Silence(1.4f);
  // The second note is a fifth above the first and enters while the first is still ringing.
  AddChime(s, 1318.51f, 0.0f, 1.0f, 0.35f);
  AddChime(s, 1975.53f, 0.08f, 0.8f, 0.35f);
  return FinishEffect("soundMagic2", std::move(s), 0.25f);
}

// Sparkles and air share one noise source, so changing the number of sparkles or their draws also
// changes the air that follows.
SynthesisSteps Spell1(Clip& out) {
  NoiseSource noise(303);
  Buffer s = Silence(2.1f);
  // Sparkles: quick high pentatonic tones scattered over the first second and a half.
  const std::array<float, 9> pitches = {1174.66f, 1318.51f, 1479.98f, 1760.0f, 1975.53f,
                                        2349.32f, 2637.02f, 2959.96f, 3520.0f};
  for (int i = 0; i < 28; ++i) {
    // The product of two draws leans towards small values and stays below about 1.4 s, which
    // leaves the last sparkles room to fade within the 2.1 s buffer.
    const float onset = 1.4f * noise.Between(0.0f, 1.0f) * noise.Between(0.3f, 1.0f);  // denser early
    const auto pick = static_cast<std::size_t>(noise.Between(0.0f, static_cast<float>(pitches.size())));
    const std::size_t pitch = std::min(pick, pitches.size() - 1);  // rounding may reach the top
    // Members in a braced list are evaluated from left to right, so the draws for amplitude,
    // attack and decay always happen in this order and the sound is repeatable.
    AddTone(s, {.startHz = pitches[pitch],
                .amplitude = noise.Between(0.3f, 0.7f),
                .startSeconds = onset,
                .attackSeconds = noise.Between(0.01f, 0.04f),
                .decaySeconds = noise.Between(0.1f, 0.25f)});
    // Pauses after every fourth tone, so the 28 sparkles take seven steps.
    if (i % 4 == 3) co_await SynthesisSteps::Pause();
  }
  Buffer air = NoiseBand(noise, 2.1f, 6000.0f, 9000.0f, 2.0f, true);
  co_await SynthesisSteps::Pause();
  // The envelope ends at 0.5 + 0.3 + 1.2 = 2.0 s, just before the buffer does, so the air is
  // already silent when the final fade runs.
  ApplyEnvelope(air, {.attackSeconds = 0.5f, .holdSeconds = 0.3f, .releaseSeconds = 1.2f});
  co_await SynthesisSteps::Pause();
  MixLayer(s, air, 0.25f);
  co_await SynthesisSteps::Pause();
  out = FinishEffect("soundSpell1", std::move(s), 0.3f);
}

Clip PlacePath() {
  NoiseSource noise(404);
  Buffer s = Silence(0.3f);
  // The pitch drops towards 80 Hz with a time constant of 0.03 s: after that time it is 80 + 80 /
  // e, about 109 Hz.
  AddTone(s, {.startHz = 160.0f, .endHz = 80.0f, .glideSeconds = 0.03f, .attackSeconds = 0.003f, .decaySeconds = 0.07f});
  AddTone(s, {.startHz = 520.0f, .amplitude = 0.25f, .attackSeconds = 0.002f, .decaySeconds = 0.015f});
  Buffer felt = NoiseLow(noise, 0.3f, 900.0f);
  ApplyDecay(felt, 0.0f, 0.02f);
  MixLayer(s, felt, 0.45f);
  return FinishEffect("soundPlacePath", std::move(s), 0.05f);
}

Clip RotatePath() {
  NoiseSource noise(505);
  Buffer s = Silence(0.07f);
  const std::array<Partial, 3> tick = {{{1.0f, 1.0f, 0.006f}, {1.83f, 0.5f, 0.004f}, {2.91f, 0.3f, 0.003f}}};
  AddStruck(s, 2800.0f, 0.0f, 1.0f, tick, 0.0008f);
  // Equal start and end frequencies keep the band still: there is no sweep here.
  Buffer snap = NoiseBand(noise, 0.01f, 5000.0f, 5000.0f, 1.0f, false);
  ApplyDecay(snap, 0.0f, 0.0015f);
  MixLayer(s, snap, 0.5f);
  return FinishEffect("soundRotatePath", std::move(s), 0.02f);
}

Clip AppearPath() {
  Buffer s = Silence(0.2f);
  // A bubble: the pitch rises quickly as the surface snaps back.
  AddTone(s, {.startHz = 320.0f, .endHz = 950.0f, .glideSeconds = 0.02f, .attackSeconds = 0.002f, .decaySeconds = 0.045f});
  // Both ends of this glide are twice those of the tone above and the glide time is the same, so
  // it stays an octave higher all the way.
  AddTone(s, {.startHz = 640.0f, .endHz = 1900.0f, .glideSeconds = 0.02f, .amplitude = 0.15f, .attackSeconds = 0.002f,
              .decaySeconds = 0.03f});
  return FinishEffect("soundAppearPath", std::move(s), 0.04f);
}

Clip PickUpPath() {
  NoiseSource noise(707);
  Buffer s = Silence(0.28f);
  // A short rising glide with a breath of air: light, quicker to fade than the thud of a drop.
  AddTone(s, {.startHz = 280.0f, .endHz = 640.0f, .glideSeconds = 0.09f, .amplitude = 0.8f, .attackSeconds = 0.02f,
              .decaySeconds = 0.06f});
  Buffer air = NoiseBand(noise, 0.28f, 700.0f, 2600.0f, 1.5f, false);
  // With no hold, the release begins as soon as the attack is complete, and the air is gone at
  // 0.21 s of 0.28.
  ApplyEnvelope(air, {.attackSeconds = 0.05f, .holdSeconds = 0.0f, .releaseSeconds = 0.16f});
  MixLayer(s, air, 0.45f);
  return FinishEffect("soundPickUpPath", std::move(s), 0.04f);
}

Clip RotateWorld() {
  NoiseSource noise(808);
  Buffer s = Silence(0.9f);
  // Both layers use this one envelope, so they rise and fall together. It closes at 0.85 s, inside
  // the 0.9 s clip.
  const Envelope swell{.attackSeconds = 0.35f, .holdSeconds = 0.05f, .releaseSeconds = 0.45f};
  Buffer air = NoiseBand(noise, 0.9f, 350.0f, 1600.0f, 1.6f, true);
  ApplyEnvelope(air, swell);
  MixLayer(s, air, 1.0f);
  Buffer body = NoiseBand(noise, 0.9f, 180.0f, 600.0f, 1.0f, true);
  ApplyEnvelope(body, swell);
  MixLayer(s, body, 0.6f);
  LowPass(s, 5000.0f);  // no hiss: a soft rush of air
  return FinishEffect("soundRotateWorld", std::move(s), 0.05f);
}

SynthesisSteps Impact(Clip& out) {
  NoiseSource noise(909);
  Buffer s = Silence(1.6f);
  AddTone(s, {.startHz = 95.0f, .endHz = 42.0f, .glideSeconds = 0.09f, .attackSeconds = 0.004f, .decaySeconds = 0.35f});
  // An exact octave above the first tone throughout the glide. It is quieter and decays sooner, so
  // the deep tone is what remains.
  AddTone(s, {.startHz = 190.0f, .endHz = 84.0f, .glideSeconds = 0.09f, .amplitude = 0.3f, .attackSeconds = 0.004f,
              .decaySeconds = 0.2f});
  Buffer thump = NoiseLow(noise, 0.4f, 500.0f);
  ApplyDecay(thump, 0.0f, 0.05f);
  MixLayer(s, thump, 0.6f);
  co_await SynthesisSteps::Pause();
  // The rumble spans the whole clip and decays eight times more slowly than the thump, which gives
  // the hit its tail.
  Buffer rumble = NoiseLow(noise, 1.6f, 120.0f);
  ApplyDecay(rumble, 0.0f, 0.4f);
  MixLayer(s, rumble, 0.5f);
  co_await SynthesisSteps::Pause();
  out = FinishEffect("soundImpact", std::move(s), 0.2f);
}

SynthesisSteps Forest(Clip& out) {
  NoiseSource noise(1111);
  Buffer s = Silence(2.5f);
  // A breeze that swells and settles.
  Buffer wind = NoiseLow(noise, 2.5f, 500.0f);
  co_await SynthesisSteps::Pause();
  for (std::size_t i = 0; i < wind.size(); ++i) {
    // Samples(1.0f) is the number of samples in a second, so the index becomes seconds. The gain
    // moves between 0.4 and 1 at most, so the wind never stops completely.
    wind[i] *= 0.7f + 0.3f * Sine(0.35f * static_cast<float>(i) / static_cast<float>(Samples(1.0f)) + 0.75f);
  }
  co_await SynthesisSteps::Pause();
  MixLayer(s, wind, 0.5f);
  co_await SynthesisSteps::Pause();
  Buffer leaves = NoiseBand(noise, 2.5f, 3500.0f, 5000.0f, 0.8f, true);
  // Silent for the first 0.2 s, and closed again at 2.4 s of 2.5.
  ApplyEnvelope(leaves, {.attackSeconds = 0.8f, .holdSeconds = 0.4f, .releaseSeconds = 1.0f, .startSeconds = 0.2f});
  MixLayer(s, leaves, 0.1f);
  co_await SynthesisSteps::Pause();
  // Two birds: short upward chirps with a fast trill.
  const std::array<float, 6> chirps = {0.40f, 0.48f, 1.30f, 1.36f, 1.42f, 2.00f};
  for (std::size_t i = 0; i < chirps.size(); ++i) {
    // The chirps at 1.30 and 2.00 s start at 3600 Hz and rise towards 4680; the others go from
    // 3200 towards 4160.
    const float hz = i % 3 == 2 ? 3600.0f : 3200.0f;
    AddTone(s, {.startHz = hz, .endHz = 1.3f * hz, .glideSeconds = 0.02f, .amplitude = 0.35f,
                .startSeconds = chirps[i], .attackSeconds = 0.005f, .decaySeconds = 0.03f, .vibratoHz = 30.0f,
                .vibratoDepth = 0.03f});
  }
  // This fade multiplies with the much shorter one in FinishEffect. A fade-out of 0 does nothing,
  // so the end is left to FinishEffect.
  FadeEdges(s, 0.3f, 0.0f);  // a bed fades in slowly
  co_await SynthesisSteps::Pause();
  out = FinishEffect("soundForest", std::move(s), 0.4f);
}

Clip Swoosh() {
  NoiseSource noise(1212);
  Buffer s = Silence(0.5f);
  const Envelope swell{.attackSeconds = 0.12f, .holdSeconds = 0.03f, .releaseSeconds = 0.3f};
  // The rush sweeps one way, from 900 to 5500 Hz, and carries the movement; the hiss below is a
  // quieter layer under the same swell.
  Buffer rush = NoiseBand(noise, 0.5f, 900.0f, 5500.0f, 1.8f, false);
  ApplyEnvelope(rush, swell);
  MixLayer(s, rush, 1.0f);
  Buffer hiss = NoiseBand(noise, 0.5f, 2000.0f, 8000.0f, 1.4f, true);
  ApplyEnvelope(hiss, swell);
  MixLayer(s, hiss, 0.4f);
  LowPass(s, 9000.0f);
  return FinishEffect("soundSwoosh", std::move(s), 0.03f);
}

}  // namespace

// Copies the shared pointers as they are now, so an effect that has not been made yet appears as
// an empty pointer.
std::vector<std::shared_ptr<const engine::AudioClip>> SoundBank::Effects() const {
  return {soundButton,     soundMagic1,     soundMagic2,      soundSpell1, soundPlacePath, soundRotatePath,
          soundAppearPath, soundPickUpPath, soundRotateWorld, soundImpact, soundForest,    soundSwoosh};
}

SoundBank SynthesizeSoundBank() {
  SoundBank bank;
  // The temporary steps object is destroyed at the end of this statement, so nothing refers to the
  // local bank when it is returned.
  SoundBankSteps(bank).Finish();
  return bank;
}

SynthesisSteps SoundBankSteps(SoundBank& bank) {
  // The music first: a scene may start it at once, and no effect plays before a player acts.
  for (SynthesisSteps music = MusicSteps(bank.music); music.Step();) co_await SynthesisSteps::Pause();
  using Make = Clip (*)();
  // The table holds addresses of fields in bank, so bank must stay where it is until the steps are
  // finished. Each of these effects is made whole in one step.
  const std::array<std::pair<Clip*, Make>, 8> light = {{{&bank.soundButton, Button},
                                                        {&bank.soundMagic2, Magic2},
                                                        {&bank.soundPlacePath, PlacePath},
                                                        {&bank.soundRotatePath, RotatePath},
                                                        {&bank.soundAppearPath, AppearPath},
                                                        {&bank.soundPickUpPath, PickUpPath},
                                                        {&bank.soundRotateWorld, RotateWorld},
                                                        {&bank.soundSwoosh, Swoosh}}};
  for (const auto& [clip, make] : light) {
    *clip = make();
    co_await SynthesisSteps::Pause();
  }
  // A pause inside a builder returns only to this loop, which must pause as well to hand control
  // to its own caller. When Step returns false the clip is set and the next builder starts without
  // a pause between them.
  for (SynthesisSteps heavy = Impact(bank.soundImpact); heavy.Step();) co_await SynthesisSteps::Pause();
  for (SynthesisSteps heavy = Magic1(bank.soundMagic1); heavy.Step();) co_await SynthesisSteps::Pause();
  for (SynthesisSteps heavy = Spell1(bank.soundSpell1); heavy.Step();) co_await SynthesisSteps::Pause();
  for (SynthesisSteps heavy = Forest(bank.soundForest); heavy.Step();) co_await SynthesisSteps::Pause();
}

}  // namespace art
