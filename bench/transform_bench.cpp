// World values read through chains of parents, as colliders and renderers read them every
// frame: with nothing moved (the kept values hold) and with the root moved before each pass
// (every value below it is derived anew). Also a whole-scene component search, kept while
// the hierarchy stays.
//
//   build/mossgate_bench --benchmark_filter='Transform|FindAll'
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

constexpr int DEPTH = 6;
constexpr int CHAINS = 100;

// CHAINS chains of DEPTH objects under one root, each link turned and offset; returns the ends.
std::vector<engine::GameObject*> BuildChains(engine::Engine& e, engine::GameObject& root) {
  std::vector<engine::GameObject*> ends;
  for (int c = 0; c < CHAINS; ++c) {
    engine::GameObject* link = &root;
    for (int d = 0; d < DEPTH; ++d) {
      link = &e.scene().CreateObject("L" + std::to_string(c) + "." + std::to_string(d), link);
      link->transform().localPosition = {0.5f, 0, static_cast<float>(c % 7) * 0.1f};
      link->transform().localRotation = engine::Yaw(static_cast<float>(c + d));
    }
    link->AddComponent<engine::SphereCollider>();
    ends.push_back(link);
  }
  return ends;
}

void ReadAll(const std::vector<engine::GameObject*>& ends) {
  for (const engine::GameObject* o : ends) {
    benchmark::DoNotOptimize(o->transform().Position());
    benchmark::DoNotOptimize(o->transform().Rotation());
  }
}

void BM_TransformWorldReadsKept(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject& root = e.scene().CreateObject("Root");
  const auto ends = BuildChains(e, root);
  for (auto _ : state) ReadAll(ends);
}
BENCHMARK(BM_TransformWorldReadsKept)->Unit(benchmark::kMicrosecond);

void BM_TransformWorldReadsRootMoved(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject& root = e.scene().CreateObject("Root");
  const auto ends = BuildChains(e, root);
  float x = 0;
  for (auto _ : state) {
    root.transform().localPosition.x = x += 0.01f;
    ReadAll(ends);
  }
}
BENCHMARK(BM_TransformWorldReadsRootMoved)->Unit(benchmark::kMicrosecond);

void BM_FindAllWholeScene(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject& root = e.scene().CreateObject("Root");
  BuildChains(e, root);
  for (auto _ : state) benchmark::DoNotOptimize(e.scene().FindAll<engine::Collider>());
}
BENCHMARK(BM_FindAllWholeScene)->Unit(benchmark::kMicrosecond);

}  // namespace
