#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace {

std::shared_ptr<const engine::AudioClip> Tone(int count, float hz) {
  engine::AudioClip clip{"tone", engine::AudioMixer::SAMPLE_RATE, {}};
  for (int i = 0; i < count; ++i) {
    clip.samples.push_back(0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / engine::AudioMixer::SAMPLE_RATE));
  }
  return std::make_shared<const engine::AudioClip>(std::move(clip));
}

// One 512-frame block with the music loop and eight overlapping effects, as in a busy moment of play.
void BM_AudioMixerMix512(benchmark::State& state) {
  static constexpr int FRAMES = 512;
  static constexpr int ONE_SHOTS = 8;
  static constexpr int EFFECT_BLOCKS = 256;  // the effects end after exactly this many blocks
  engine::AudioMixer mixer;
  const int source = mixer.CreateSource();
  mixer.PlayLoop(source, Tone(30 * engine::AudioMixer::SAMPLE_RATE, 220.0f));
  const auto effect = Tone(EFFECT_BLOCKS * FRAMES, 660.0f);
  std::vector<float> block(2 * FRAMES);
  int blocksLeft = 0;
  for (auto _ : state) {
    if (blocksLeft == 0) {
      state.PauseTiming();
      for (int i = 0; i < ONE_SHOTS; ++i) mixer.PlayOneShot(source, effect, 0.5f);
      blocksLeft = EFFECT_BLOCKS;
      state.ResumeTiming();
    }
    --blocksLeft;
    mixer.Mix(block.data(), FRAMES);
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
  }
  state.counters["voices"] = mixer.ActiveVoiceCount();  // 9 unless the run ended on a refill
  state.SetItemsProcessed(state.iterations() * FRAMES);
}
BENCHMARK(BM_AudioMixerMix512);

}  // namespace
