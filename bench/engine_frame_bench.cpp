#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

// Moves its object along x every frame, so its trigger keeps entering and leaving others.
class Wanderer : public engine::Component {
 public:
  explicit Wanderer(float phase) : phase_(phase) {}
  std::string_view TypeName() const override { return "Wanderer"; }
  void Update() override { transform().localPosition.x = 20 * std::sin(engine().clock().time + phase_); }

 private:
  float phase_;
};

class Waiter : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Waiter"; }
  engine::Routine Waiting() {
    for (;;) co_await engine::WaitForSeconds(0.02f);
  }
};

// The frame cost of a busy scene: 300 objects in groups of ten, 100 moving trigger volumes
// among 200 solid ones, 50 routines waiting.
void BM_EngineFrame(benchmark::State& state) {
  engine::Engine e;
  e.log().SetEcho(false);
  engine::GameObject* group = nullptr;
  for (int i = 0; i < 300; ++i) {
    auto& o = e.scene().CreateObject("O" + std::to_string(i), i % 10 == 0 ? nullptr : group);
    if (i % 10 == 0) group = &o;
    o.transform().localPosition = {static_cast<float>(i % 17) * 2.0f - 16, 0, static_cast<float>(i / 17) * 2.0f};
    auto& box = o.AddComponent<engine::BoxCollider>();
    if (i % 3 == 0) {
      box.isTrigger = true;
      o.AddComponent<Wanderer>(static_cast<float>(i));
    }
    if (i % 6 == 1) {
      auto& waiter = o.AddComponent<Waiter>();
      waiter.StartRoutine(waiter.Waiting());
    }
  }
  // One iteration is one frame: the Time column is the per-frame cost.
  for (auto _ : state) e.Tick();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
