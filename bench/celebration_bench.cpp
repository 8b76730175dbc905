// The busiest second of the game: a level's celebration from the moment the first bird comes
// and the trees start to bloom (4.4 s after the character's finish at 50 frames a second, 6 s
// at 60) while the side grasses fade in and the white clears: 36 decorations, birds arriving.
// One iteration is one frame at 1080 x 1920; 60 iterations walk through that second.
//
//   build/mossgate_bench --benchmark_filter=Celebration
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/theme/theme_manager.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"
#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/null_renderer.h"
#include "render/offscreen_target.h"

namespace {

constexpr int CELEBRATED_LEVEL = 12;
constexpr int FRAMES = 60;

// Solves the level with the game's own operations and runs its celebration up to the busy part.
std::unique_ptr<platform::HeadlessDriver> Celebrating(engine::Renderer* renderer) {
  ResetGameStatics();
  platform::HeadlessOptions options;
  options.screen = {1080, 1920};
  options.renderer = renderer;
  auto driver = std::make_unique<platform::HeadlessDriver>(std::move(options));
  tools::LevelSession session(*driver, CELEBRATED_LEVEL);
  const SolverResult plan = LevelSolver::Solve(session.Model());
  for (const Placement& p : plan.solution.placements) {
    session.Lay(session.Offered()[p.piece], p.cell, p.quarterTurns);
  }
  session.RunWinCheck();
  const flocking::FlockController& flock = *session.manager().themeManager->flock;
  driver->TickUntil([&] { return flock.BirdCount() > 0; });
  return driver;
}

void BM_CelebrationFrameNull(benchmark::State& state) {
  render::NullRenderer renderer;
  auto driver = Celebrating(&renderer);
  for (auto _ : state) driver->Frames(1);
  state.counters["birds"] = driver->engine().scene().FindFirst<ThemeManager>()->flock->BirdCount();
  ResetGameStatics();
}
BENCHMARK(BM_CelebrationFrameNull)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

// The whole frame with the GL renderer on Mesa's software rasteriser (glFinish included), and
// apart the renderer's own preparation time and its draw calls.
void BM_CelebrationFrameGl(benchmark::State& state) {
  std::string error;
  auto gl = platform::OffscreenContext::Create(error);
  if (!gl) {
    state.SkipWithError(error.c_str());
    return;
  }
  render::OffscreenTarget target(1080, 1920);
  render::GlRenderer renderer;
  target.Bind();
  auto driver = Celebrating(&renderer);
  glFinish();  // the set-up's hundreds of frames are drawn before the first timed one
  double prepare = 0;
  int mostCalls = 0;
  for (auto _ : state) {
    driver->Frames(1);
    glFinish();
    prepare += renderer.Stats().prepareMilliseconds;
    mostCalls = std::max(mostCalls, renderer.Stats().drawCalls);
  }
  state.counters["prepare_us"] = prepare * 1000.0 / static_cast<double>(state.iterations());
  state.counters["most_draw_calls"] = mostCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
  ResetGameStatics();
}
BENCHMARK(BM_CelebrationFrameGl)->Iterations(FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
