#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "flocking/flock_controller.h"
#include "game/art/nature_meshes.h"

namespace {

// One frame of a gathered flock: every bird's neighbour rules, flight and pose, plus the
// engine's own frame around it. Arg: the number of birds.
void BM_FlockFrame(benchmark::State& state) {
  engine::EngineOptions options;
  options.echoLog = false;
  engine::Engine e(std::move(options));
  auto& flock = e.scene().CreateObject("Flock").AddComponent<flocking::FlockController>();
  flock.look = {art::BirdBodyMesh(), art::BirdWingMesh(), art::NatureArt::BIRD_WING_HINGE, 1};
  flock.home = {{0, 6, 0}, 8, 1.5f};
  flock.SetBirdCount(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) e.Tick();  // gathered, not still arriving
  for (auto _ : state) e.Tick();
}
BENCHMARK(BM_FlockFrame)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
