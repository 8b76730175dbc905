// Start-up cost of the procedural art: every mesh a level scene needs, and every sprite.
#include <benchmark/benchmark.h>

#include "game/art/base_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/character_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/ui_sprites.h"

namespace {

void BM_ArtLevelMeshes(benchmark::State& state) {
  std::size_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    for (unsigned sides = 1; sides < 16; ++sides) vertices += art::RoadTileMesh(sides)->vertices.size();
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
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_ArtLevelMeshes)->Unit(benchmark::kMillisecond);

void BM_ArtSprites(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(art::RingSprite());
    for (int i = 0; i < art::EffectArt::RUNE_COUNT; ++i) benchmark::DoNotOptimize(art::RunicSymbolSprite(i));
    benchmark::DoNotOptimize(art::FogBandSprite());
    benchmark::DoNotOptimize(art::SoftShadowSprite());
    benchmark::DoNotOptimize(art::RectFlashSprite());
    benchmark::DoNotOptimize(art::PanelSprite());
    benchmark::DoNotOptimize(art::ButtonSprite());
    benchmark::DoNotOptimize(art::CircleSprite());
    for (int i = 0; i <= static_cast<int>(art::Icon::Rate); ++i) {
      benchmark::DoNotOptimize(art::IconSprite(static_cast<art::Icon>(i)));
    }
    for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(art::RegionSymbolSprite(static_cast<art::Region>(i)));
  }
}
BENCHMARK(BM_ArtSprites)->Unit(benchmark::kMillisecond);

}  // namespace
