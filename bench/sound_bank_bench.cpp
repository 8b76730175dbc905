#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/art/music_synth.h"
#include "game/art/sound_bank.h"

namespace {

// Everything the game synthesizes before its first frame (on a page: while the splash runs).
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

namespace {

// The bank a piece at a time, as a page makes it while its first scene runs: the longest piece
// is what a frame may spend past the synthesizer's budget.
void BM_SoundBankInPieces(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  double pieces = 0;
  for (auto _ : state) {
    art::SoundBank bank;
    art::SynthesisSteps steps = art::SoundBankSteps(bank);
    for (bool more = true; more; ++pieces) {
      const auto start = Clock::now();
      more = steps.Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    benchmark::DoNotOptimize(bank.music->samples.data());
  }
  state.counters["longest_piece_ms"] = longest;
  state.counters["pieces"] = pieces / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundBankInPieces)->Unit(benchmark::kMillisecond);

}  // namespace
