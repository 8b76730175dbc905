#include <benchmark/benchmark.h>

#include "game/art/music_synth.h"
#include "game/art/sound_bank.h"

namespace {

// Everything the game synthesizes before its first frame; the budget is 100 ms.
void BM_SynthesizeSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    art::SoundBank bank = art::SynthesizeSoundBank();
    benchmark::DoNotOptimize(bank.music->samples.data());
  }
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

// The music alone, the largest part of the above.
void BM_SynthesizeMusic(benchmark::State& state) {
  for (auto _ : state) {
    auto music = art::SynthesizeMusic();
    benchmark::DoNotOptimize(music->samples.data());
  }
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
