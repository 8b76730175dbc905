#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

class Idler : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Idler"; }
  void Update() override { transform().localPosition.y += 0.0001f; }
  engine::Routine Waiting() {
    for (;;) co_await engine::WaitForSeconds(0.02f);
  }
};

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < 300; ++i) {
    auto& o = e.scene().CreateObject("O" + std::to_string(i), i % 10 == 0 ? nullptr : parent);
    if (i % 10 == 0) parent = &o;
    auto& idler = o.AddComponent<Idler>();
    if (i < 50) idler.StartRoutine(idler.Waiting());
  }
  for (auto _ : state) e.Tick();
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
