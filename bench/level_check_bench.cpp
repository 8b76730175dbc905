// The level check as the loader runs it while a level scene is built: the strict read of a
// shipped level's text and the record check, whose solver run is the costly part. Every
// level in turn.
//
//   build/mossgate_bench --benchmark_filter=LevelCheck
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/embedded_resources.h"
#include "engine/services/resources.h"
#include "game/level/level_check.h"
#include "game/level/level_file.h"
#include "level_checker.h"

namespace {

void BM_LevelCheckShippedLevel(benchmark::State& state) {
  const engine::Resources resources(engine::EmbeddedResources());
  std::vector<std::string> texts;
  for (int n = 1; n <= tools::LevelChecker::LEVEL_COUNT; ++n) texts.emplace_back(*resources.LoadText(LevelFile::PathOf(n)));
  std::size_t next = 0;
  for (auto _ : state) {
    Data::Level level;
    std::optional<LevelCheck::Problem> problem = LevelCheck::Read(texts[next], level);
    if (!problem) problem = LevelCheck::Check(level);
    benchmark::DoNotOptimize(problem);
    next = (next + 1) % texts.size();
  }
}
BENCHMARK(BM_LevelCheckShippedLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
