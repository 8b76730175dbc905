// The slowest frame a player meets, with the GL renderer on Mesa's software rasteriser: the
// whole celebration of a solved level, the lobby's first seconds, and the level selector with
// a page turned and a locked block pressed. Every frame is timed alone, and the figures split
// what a frame costs our own code from what it costs the GPU driver:
//   own_ms     the game's tick plus the renderer's preparation (walking the scene, filling
//              the frame's streams), uploads left out
//   upload_ms  making GPU copies of meshes and sprites, timed on their own
//   driver_ms  the rest of the renderer's call: the GL driver up to each call's return
//   tick_ms    the whole frame on this thread (the rasteriser's finish left out)
// Times are this thread's CPU time, apart from the renderer's own split of its call (wall
// time). The scene's load frame is reported apart (load_*); the other frames give the slowest
// (worst_*) and the frame it happened in. The goal: no frame after the load above 4 ms of own
// time, and no upload after it at all (uploads_after_load).
//
//   build/mossgate_bench --benchmark_filter=SlowestFrame
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/game_registry.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/splash_scene.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"
#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/offscreen_target.h"

namespace {

// The figures are CPU time of this thread, which the screen's size hardly changes; a small
// screen without multisampling keeps the rasteriser's share of the run short.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int SAMPLES = 1;
constexpr int CELEBRATED_LEVEL = 13;  // a rock on the board too
// From the win to well past the twentieth bird, the last leaf and the fog's end.
constexpr double CELEBRATION_SECONDS = 16;
constexpr double LOBBY_SECONDS = 6;
constexpr double SELECTOR_SECONDS = 2;
constexpr int LOCKED_LEVEL = 5;  // on the first page, locked in a fresh game

// This thread's CPU time: on a busy machine, time the thread waited for a core is no cost of
// the frame's.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times the GL renderer's whole Render call, so the game's share of a tick is what is left.
class TimedRenderer : public engine::Renderer {
 public:
  void Render(engine::Engine& engine) override {
    double start = ThreadMilliseconds();
    gl.Render(engine);
    lastMilliseconds = ThreadMilliseconds() - start;
  }
  render::GlRenderer gl;
  double lastMilliseconds = 0;
};

struct FrameCost {
  double own = 0;
  double upload = 0;
  double driver = 0;  // the rest of Render: GL calls up to their return
  double tick = 0;    // all of it, the rasteriser's finish left out
  int uploads = 0;
};

class FrameMeter {
 public:
  explicit FrameMeter(TimedRenderer& renderer) : renderer_(renderer) {}

  // One frame, timed; the rasteriser then finishes outside the timed part.
  FrameCost Frame(const std::function<void()>& tick) {
    double start = ThreadMilliseconds();
    tick();
    double whole = ThreadMilliseconds() - start;
    glFinish();
    const render::RenderStats& stats = renderer_.gl.Stats();
    FrameCost cost;
    cost.upload = stats.uploadMilliseconds;
    cost.uploads = stats.uploads;
    cost.tick = whole;
    cost.own = whole - renderer_.lastMilliseconds + stats.prepareMilliseconds;
    cost.driver = renderer_.lastMilliseconds - stats.prepareMilliseconds - stats.uploadMilliseconds;
    return cost;
  }

  void Load(const std::function<void()>& tick) { load_ = Frame(tick); }

  void Walk(platform::HeadlessDriver& driver, double seconds) {
    const double until = driver.engine().clock().exactTime + seconds;
    while (driver.engine().clock().exactTime < until) Count(Frame([&] { driver.Frames(1); }));
  }

  // A finger's press and lift, each frame timed.
  void Tap(platform::HeadlessDriver& driver, glm::vec2 point) {
    driver.Down(point);
    Count(Frame([&] { driver.Frames(1); }));
    driver.Up(point);
    Count(Frame([&] { driver.Frames(1); }));
  }

  void Count(const FrameCost& cost) {
    ++frames_;
    ownSum_ += cost.own;
    uploadsAfterLoad_ += cost.uploads;
    if (cost.own > worst_.own) {
      worst_ = cost;
      worstFrame_ = frames_;
    }
    worstUpload_ = std::max(worstUpload_, cost.upload);
    worstDriver_ = std::max(worstDriver_, cost.driver);
    worstTick_ = std::max(worstTick_, cost.tick);
  }

  void Report(benchmark::State& state) const {
    state.counters["load_own_ms"] = load_.own;
    state.counters["load_upload_ms"] = load_.upload;
    state.counters["load_uploads"] = load_.uploads;
    state.counters["worst_own_ms"] = worst_.own;
    state.counters["worst_frame"] = worstFrame_;
    state.counters["worst_upload_ms"] = worstUpload_;
    state.counters["worst_driver_ms"] = worstDriver_;
    state.counters["worst_tick_ms"] = worstTick_;
    state.counters["mean_own_ms"] = frames_ > 0 ? ownSum_ / frames_ : 0;
    state.counters["uploads_after_load"] = uploadsAfterLoad_;
    state.counters["frames"] = frames_;
  }

 private:
  TimedRenderer& renderer_;
  FrameCost load_;
  FrameCost worst_;
  int worstFrame_ = 0;
  double worstUpload_ = 0;
  double worstDriver_ = 0;
  double worstTick_ = 0;
  double ownSum_ = 0;
  int uploadsAfterLoad_ = 0;
  int frames_ = 0;
};

// A GL context, a target, the renderer and a driver drawing through it; skipped without EGL.
struct GlRun {
  std::unique_ptr<platform::OffscreenContext> gl;
  std::unique_ptr<render::OffscreenTarget> target;
  std::unique_ptr<TimedRenderer> renderer;
  std::unique_ptr<platform::HeadlessDriver> driver;

  bool Start(benchmark::State& state) {
    std::string error;
    gl = platform::OffscreenContext::Create(error);
    if (!gl) {
      state.SkipWithError(error.c_str());
      return false;
    }
    ResetGameStatics();
    target = std::make_unique<render::OffscreenTarget>(WIDTH, HEIGHT, SAMPLES);
    target->Bind();
    renderer = std::make_unique<TimedRenderer>();
    platform::HeadlessOptions options;
    options.screen = {WIDTH, HEIGHT};
    options.renderer = renderer.get();
    options.setup = RegisterGameScenes;
    driver = std::make_unique<platform::HeadlessDriver>(std::move(options));
    return true;
  }
  ~GlRun() {
    driver.reset();
    ResetGameStatics();
  }
};

// From the frame the level's win check succeeds: the shake, the character's flight, the ring,
// the white, the birds, the blooming forest, the fog and the win panel.
void BM_SlowestFrameCelebration(benchmark::State& state) {
  GlRun run;
  if (!run.Start(state)) return;
  FrameMeter meter(*run.renderer);
  for (auto _ : state) {
    meter.Load([&] { tools::LevelSession::LoadLevel(run.driver->engine(), CELEBRATED_LEVEL); });
    tools::LevelSession session(*run.driver, CELEBRATED_LEVEL);
    const SolverResult plan = LevelSolver::Solve(session.Model());
    for (const Placement& p : plan.solution.placements) {
      session.Lay(session.Offered()[p.piece], p.cell, p.quarterTurns);
    }
    if (!session.RunWinCheck()) state.SkipWithError("the level was not won");
    glFinish();  // the set-up's frames are done before the first timed one
    meter.Walk(*run.driver, CELEBRATION_SECONDS);
  }
  meter.Report(state);
}
BENCHMARK(BM_SlowestFrameCelebration)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A front scene as the game reaches it: after the splash, which makes the lasting objects.
void LoadAfterSplash(GlRun& run, FrameMeter& meter, const char* scene) {
  run.driver->LoadScene(SplashScene::NAME);
  glFinish();
  meter.Load([&] { run.driver->LoadScene(scene); });
}

// The lobby's load and its first seconds of rising trees, birds and the blinking prompt.
void BM_SlowestFrameLobby(benchmark::State& state) {
  GlRun run;
  if (!run.Start(state)) return;
  FrameMeter meter(*run.renderer);
  for (auto _ : state) {
    LoadAfterSplash(run, meter, LobbyScene::NAME);
    meter.Walk(*run.driver, LOBBY_SECONDS);
  }
  meter.Report(state);
}
BENCHMARK(BM_SlowestFrameLobby)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The selector's first seconds, the next page and back, and a press on a locked block.
void BM_SlowestFrameSelector(benchmark::State& state) {
  GlRun run;
  if (!run.Start(state)) return;
  FrameMeter meter(*run.renderer);
  for (auto _ : state) {
    LoadAfterSplash(run, meter, LevelSelectorScene::NAME);
    platform::HeadlessDriver& driver = *run.driver;
    meter.Walk(driver, SELECTOR_SECONDS);
    for (const char* button : {LevelSelectorScene::BUTTON_NEXT, LevelSelectorScene::BUTTON_PREVIOUS}) {
      const engine::GameObject* control = driver.engine().scene().Find(button);
      meter.Tap(driver, control->GetComponent<engine::RectTransform>()->ScreenRect().Center());
      meter.Walk(driver, SELECTOR_SECONDS);
    }
    meter.Tap(driver, driver.ScreenPointOf(*driver.engine().scene().Find(LevelSelectorScene::ButtonName(LOCKED_LEVEL))));
    meter.Walk(driver, SELECTOR_SECONDS);
  }
  meter.Report(state);
}
BENCHMARK(BM_SlowestFrameSelector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
