// Start-up cost of the procedural art: every mesh a level scene needs, and every sprite.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/art/base_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/character_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/ui_sprites.h"

namespace {

// The total restarts in each iteration, so the counter reports the vertices of one full set
// however many iterations the library runs.
void BM_ArtLevelMeshes(benchmark::State& state) {
  std::size_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    // The four low bits of sides pick the open sides, so 1 to 15 covers every combination but the
    // one with none open. For example 5 is 1 + 4: north and south, a straight road.
    for (unsigned sides = 1; sides < 16; ++sides) {
      vertices += art::RoadTileMesh({.north = (sides & 1) != 0, .east = (sides & 2) != 0, .south = (sides & 4) != 0,
                                     .west = (sides & 8) != 0})
                      ->vertices.size();
    }
    for (int kind = 1; kind <= 3; ++kind) vertices += art::BaseMesh(kind)->vertices.size();
    for (std::uint32_t seed = 0; seed < 4; ++seed) {
      vertices += art::DeadTreeMesh(seed)->vertices.size() + art::LeafClusterMesh(seed)->vertices.size() +
                  art::LivingTreeMesh(seed)->vertices.size() + art::RockMesh(seed)->vertices.size() +
                  art::SideGrassMesh(seed)->vertices.size();
    }
    vertices += art::LargeTreeMesh()->vertices.size() + art::GrassRingMesh()->vertices.size() +
                art::CharacterBodyMesh()->vertices.size() + art::CharacterWingMesh()->vertices.size() +
                art::BirdBodyMesh()->vertices.size() + art::BirdWingMesh()->vertices.size() + art::SelectorMesh()->vertices.size() +
                art::InvalidMarkerMesh()->vertices.size() + art::OpenEndMarkerMesh()->vertices.size() +
                art::WorldMarkerMesh()->vertices.size() + art::LevelBlockSideMesh()->vertices.size() +
                art::LevelBlockSideGrassMesh()->vertices.size() + art::LevelBlockTopGrassMesh()->vertices.size();
    // Using the sum keeps the compiler from dropping the reads that feed it.
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_ArtLevelMeshes)->Unit(benchmark::kMillisecond);

void AllSprites() {
  benchmark::DoNotOptimize(art::RingSprite());
  for (int i = 0; i < art::EffectArt::RUNE_COUNT; ++i) benchmark::DoNotOptimize(art::RunicSymbolSprite(i));
  benchmark::DoNotOptimize(art::FogBandSprite());
  benchmark::DoNotOptimize(art::SoftShadowSprite());
  benchmark::DoNotOptimize(art::RectFlashSprite());
  benchmark::DoNotOptimize(art::PanelSprite());
  benchmark::DoNotOptimize(art::ButtonSprite());
  benchmark::DoNotOptimize(art::CircleSprite());
  // The bound is Hint itself, included, so an icon numbered above Hint would not be painted or
  // timed here.
  for (int i = 0; i <= static_cast<int>(art::Icon::Hint); ++i) {
    benchmark::DoNotOptimize(art::IconSprite(static_cast<art::Icon>(i)));
  }
  for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(art::RegionSymbolSprite(static_cast<art::Region>(i)));
}

// Sprites are painted once per process: the iterations time the shared copies' look-up, and
// first_paint_ms the painting itself (the process's first, so run it alone for that figure).
void BM_ArtSprites(benchmark::State& state) {
  // This pass runs before the timed loop, so the cost of painting stays out of the per-iteration
  // time.
  const auto start = std::chrono::steady_clock::now();
  AllSprites();
  const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The library may call this function several times while it settles on an iteration count. The
  // static keeps the first call's figure; later calls measure firstMs again, on sprites already
  // painted, and that value is dropped.
  static const double FIRST_PAINT_MS = firstMs;
  for (auto _ : state) AllSprites();
  state.counters["first_paint_ms"] = FIRST_PAINT_MS;
}
BENCHMARK(BM_ArtSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
