// Frame cost of the showcase and of a real level: the GL renderer on Mesa's software rasteriser through the
// offscreen driver, and the null renderer. Counters: the renderer's own preparation time
// (prepare_us, without the GL driver), draw calls and triangles per frame, peak resident memory. "busy" adds 120 shadow-casting meshes, 20 sprites and 15 texts, about a
// level scene at its fullest.
//
//   build-render/mossgate_bench --benchmark_filter=Showcase
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/view/render_components.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "game/art/effect_sprites.h"
#include "game/art/nature_meshes.h"
#include "game/game_registry.h"
#include "game/scenes/showcase_scene.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"
#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/null_renderer.h"
#include "render/offscreen_target.h"
#include "engine/scene/scene.h"

namespace {

constexpr int BUSY_MESHES = 120;
constexpr int BUSY_SPRITES = 20;
constexpr int BUSY_TEXTS = 15;

// Straight from the art kit, so no renaming in the showcase can break it.
void AddClutter(engine::Scene& scene) {
  const engine::MeshPtr tree = art::LivingTreeMesh(0);
  const engine::MeshPtr rock = art::RockMesh(0);
  for (int i = 0; i < BUSY_MESHES; ++i) {
    auto& o = scene.CreateObject("Clutter");
    float x = static_cast<float>(i % 12) * 1.6f - 9, z = static_cast<float>(i / 12) * 1.6f - 16;
    o.transform().localPosition = {x, 0, z};
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = i % 2 ? tree : rock;
    r.castsShadow = true;
  }
  for (int i = 0; i < BUSY_SPRITES; ++i) {
    auto& o = scene.CreateObject("Glow");
    o.transform().localPosition = {static_cast<float>(i % 5) * 3 - 6, 1 + 0.1f * static_cast<float>(i), 8};
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = art::RingSprite();
    s.size = {2, 2};
    s.color = {1, 1, 1, 0.6f};
  }
  engine::GameObject* canvas = &scene.FindFirst<engine::Canvas>()->gameObject();
  for (int i = 0; i < BUSY_TEXTS; ++i) {
    auto& o = scene.CreateObject("Line", canvas);
    o.AddComponent<engine::RectTransform>().anchoredPosition = {0, -900 + 60 * static_cast<float>(i)};
    o.AddComponent<engine::Text>().text = "debug line " + std::to_string(i) + ": connector linked";
  }
}

// Level 30 of the real game, built and popped in, on a 1080 x 1920 screen.
std::unique_ptr<platform::HeadlessDriver> PlayedLevel() {
  ResetGameStatics();
  platform::HeadlessOptions options;
  options.screen.width = 1080;
  options.screen.height = 1920;
  auto driver = std::make_unique<platform::HeadlessDriver>(std::move(options));
  tools::LevelSession session(*driver, 30);
  return driver;
}

std::unique_ptr<platform::HeadlessDriver> Showcase(int width, int height, bool busy) {
  platform::HeadlessOptions options;
  options.screen.width = width;
  options.screen.height = height;
  auto driver = std::make_unique<platform::HeadlessDriver>(std::move(options));
  game::ShowcaseScene::Register(driver->engine());
  driver->LoadScene(game::ShowcaseScene::NAME);
  if (busy) AddClutter(driver->engine().scene());
  driver->Frames(2);
  return driver;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ReportStats(benchmark::State& state, const render::RenderStats& stats, double prepareMsSum) {
  state.counters["prepare_us"] = prepareMsSum * 1000.0 / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  ReportPeakMemory(state);
}

// Whole frames: the engine tick with the GL renderer, then glFinish so the software
// rasteriser's work is counted too. The driver is made once the GL context exists.
void TimeGlFrames(benchmark::State& state, int width, int height,
                  const std::function<std::unique_ptr<platform::HeadlessDriver>()>& makeDriver) {
  std::string error;
  auto gl = platform::OffscreenContext::Create(error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto driver = makeDriver();
  render::OffscreenTarget target(width, height);
  render::GlRenderer renderer;
  target.Bind();
  driver->engine().SetRenderer(&renderer);
  driver->Frames(2);
  double prepare = 0;
  for (auto _ : state) {
    driver->Frames(1);
    glFinish();
    prepare += renderer.Stats().prepareMilliseconds;
  }
  ReportStats(state, renderer.Stats(), prepare);
}

// At 16 x 16 nearly nothing is rasterised.
void BM_ShowcaseFrameGl(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  TimeGlFrames(state, width, height, [&] { return Showcase(width, height, state.range(2) != 0); });
}
BENCHMARK(BM_ShowcaseFrameGl)
    ->ArgNames({"w", "h", "busy"})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Args({16, 16, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LevelSceneFrameGl(benchmark::State& state) {
  TimeGlFrames(state, 1080, 1920, PlayedLevel);
  ResetGameStatics();
}
BENCHMARK(BM_LevelSceneFrameGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our own CPU time in the renderer alone: building the frame's streams and issuing its calls,
// timed up to the return of Render; the rasteriser finishes outside the timed part.
void BM_ShowcaseRenderCpu(benchmark::State& state) {
  std::string error;
  auto gl = platform::OffscreenContext::Create(error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto driver = Showcase(1080, 1920, state.range(0) != 0);
  render::OffscreenTarget target(1080, 1920);
  render::GlRenderer renderer;
  target.Bind();
  engine::Engine& engine = driver->engine();
  renderer.Render(engine);
  glFinish();
  double prepare = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    renderer.Render(engine);
    auto end = std::chrono::steady_clock::now();
    glFinish();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    prepare += renderer.Stats().prepareMilliseconds;
  }
  ReportStats(state, renderer.Stats(), prepare);
}
BENCHMARK(BM_ShowcaseRenderCpu)->ArgName("busy")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ShowcaseFrameNull(benchmark::State& state) {
  auto driver = Showcase(1080, 1920, state.range(0) != 0);
  render::NullRenderer renderer;
  driver->engine().SetRenderer(&renderer);
  for (auto _ : state) driver->Frames(1);
  ReportPeakMemory(state);
}
BENCHMARK(BM_ShowcaseFrameNull)->ArgName("busy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
