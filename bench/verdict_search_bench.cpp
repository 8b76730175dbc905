// The workshop's live verdict at its worst: all ten pieces offered, a middle base, every pair
// of pads for the start and end base (the pads that cost most differ little). The longest
// single step is what one frame pays; the whole verdict is what a change waits for.
//
//   build/mossgate_bench --benchmark_filter=VerdictSearch
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/board/verdict_search.h"
#include "game/level/level_layout.h"

namespace {

std::vector<Data::Level> FullLevels() {
  std::vector<Data::Level> levels;
  for (int start = 0; start < RingPad::COUNT; ++start) {
    for (int end = 0; end < RingPad::COUNT; ++end) {
      if (start == end) continue;
      LevelLayout layout;
      layout.start = RingPad::FromIndex(start);
      layout.end = RingPad::FromIndex(end);
      layout.middle = RingPad::FromIndex((end + 5) % RingPad::COUNT);
      for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) layout.offered[shape] = LevelLayout::Copies(shape);
      levels.push_back(*layout.Record());
    }
  }
  return levels;
}

void BM_VerdictSearchWholeVerdict(benchmark::State& state) {
  const std::vector<Data::Level> levels = FullLevels();
  std::size_t next = 0;
  for (auto _ : state) {
    VerdictSearch search(levels[next]);
    while (!search.Step()) {
    }
    benchmark::DoNotOptimize(search.Result());
    next = (next + 1) % levels.size();
  }
}
BENCHMARK(BM_VerdictSearchWholeVerdict)->Unit(benchmark::kMillisecond);

// The longest one step of any of those levels, as a counter: the most a frame waits.
void BM_VerdictSearchLongestStep(benchmark::State& state) {
  const std::vector<Data::Level> levels = FullLevels();
  double longest = 0;
  for (auto _ : state) {
    for (const Data::Level& level : levels) {
      VerdictSearch search(level);
      for (bool done = false; !done;) {
        const auto start = std::chrono::steady_clock::now();
        done = search.Step();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
  }
  state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_VerdictSearchLongestStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
