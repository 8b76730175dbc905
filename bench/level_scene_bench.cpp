// The real level scene headless: building it (a level load, the first one of the process
// reported apart), one frame of play, and all the levels played through the player's input
// path, reported as game time over wall time.
//
//   build/mossgate_bench --benchmark_filter=LevelScene
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "game/game_registry.h"
#include "game/scenes/level_scene.h"
#include "level_checker.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using tools::LevelSession;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The load that paints and builds everything for the first time; later loads reuse it. It is
// the process's first only when this benchmark runs alone (--benchmark_filter=LevelSceneBuild).
double FirstLoadMilliseconds() {
  static const double FIRST = [] {
    ResetGameStatics();
    platform::HeadlessDriver driver;
    const Clock::time_point start = Clock::now();
    LevelSession::LoadLevel(driver.engine(), 1);
    return MillisecondsSince(start);
  }();
  return FIRST;
}

void BM_LevelSceneBuild(benchmark::State& state) {
  const double first = FirstLoadMilliseconds();
  ResetGameStatics();
  platform::HeadlessDriver driver;
  int level = 0;
  for (auto _ : state) {
    LevelSession::LoadLevel(driver.engine(), level % tools::LevelChecker::LEVEL_COUNT + 1);
    ++level;
  }
  state.counters["first_load_ms"] = first;
  ResetGameStatics();
}
BENCHMARK(BM_LevelSceneBuild)->Unit(benchmark::kMillisecond);

void BM_LevelSceneFrame(benchmark::State& state) {
  ResetGameStatics();
  platform::HeadlessDriver driver;
  LevelSession session(driver, static_cast<int>(state.range(0)));
  for (auto _ : state) driver.Frames(1);
  ResetGameStatics();
}
BENCHMARK(BM_LevelSceneFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// A crowd of fingers coming down on level 1 together, each with its own id, held a frame and
// lifted: the frames a hand of many touches costs (the swipe detection once took seconds at
// a few thousand fingers).
void BM_LevelSceneFingerCrowd(benchmark::State& state) {
  ResetGameStatics();
  platform::HeadlessDriver driver;
  LevelSession session(driver, 1);
  const int crowd = static_cast<int>(state.range(0));
  int id = 10;
  for (auto _ : state) {
    const int first = id;
    for (int i = 0; i < crowd; ++i) driver.Down({100.f + i % 800, 300.f + i / 800}, id++);
    driver.Frames(2);
    for (int finger = first; finger < id; ++finger) driver.Up({100, 300}, finger);
    driver.Frames(1);
  }
  ResetGameStatics();
}
BENCHMARK(BM_LevelSceneFingerCrowd)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Every level from its load to the win line: presses on the offered pieces, drags to the
// solver's cells, taps on the turn buttons, then the win flow until the selector is asked for.
void BM_LevelScenePlaythrough(benchmark::State& state) {
  static constexpr double DRAG_SECONDS = 0.1;
  static constexpr double AFTER_WIN_SECONDS = 8;  // walk, celebration and win panel
  const int levels = static_cast<int>(state.range(0));
  double gameSeconds = 0;
  double wallSeconds = 0;
  int solved = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    ResetGameStatics();
    platform::HeadlessDriver driver;
    const double gameStart = driver.engine().clock().exactTime;
    for (int levelNum = 1; levelNum <= levels; ++levelNum) {
      LevelSession session(driver, levelNum);
      const SolverResult plan = LevelSolver::Solve(session.Model());
      for (const Placement& p : plan.solution.placements) {
        const tools::OfferedPiece& piece = session.Offered()[p.piece];
        driver.Drag(driver.ScreenPointOf(piece.path->gameObject()),
                    driver.ScreenPointOf(session.WorldCentreOf(p.cell)), DRAG_SECONDS);
        for (int turn = 0; turn < std::abs(p.quarterTurns); ++turn) {
          driver.TapUI(p.quarterTurns > 0 ? LevelScene::BUTTON_ROTATE_PATH_RIGHT : LevelScene::BUTTON_ROTATE_PATH_LEFT);
          // A turn gives input back when it ends, unless its check won the level.
          while (!session.manager().interactable && !LevelSession::HasDebugLine(LevelSession::WIN_LINE)) {
            driver.Frames(1);
          }
        }
      }
      driver.Seconds(AFTER_WIN_SECONDS);
      solved += LevelSession::HasDebugLine(LevelSession::WIN_LINE) ? 1 : 0;
    }
    gameSeconds += driver.engine().clock().exactTime - gameStart;
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["real_time_ratio"] = gameSeconds / wallSeconds;
  state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(state.iterations());
  ResetGameStatics();
}
BENCHMARK(BM_LevelScenePlaythrough)->Arg(tools::LevelChecker::LEVEL_COUNT)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
