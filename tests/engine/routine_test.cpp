/*
 * Runs coroutine routines on a real engine with a fixed-step clock, so waits can be checked in
 * whole frames. Fixture builds the engine with a parent, a child and a Worker on the child, and
 * ticks once before the test body begins. A test starts a routine, ticks the engine and then reads
 * the counters and frame numbers that the routine left in its component. The later tests cover how
 * routines end: by handle, by deactivation, by destruction, and when started from a teardown hook.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

using engine::Engine;
using engine::Routine;

class Worker : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Worker"; }

  // Counts a step before waiting, so `count` steps make `count` waits and finished is set only
  // after the last wait, not at the last step.
  Routine Steps(float wait, int count) {
    for (int i = 0; i < count; ++i) {
      ++steps;
      stepFrames.push_back(engine().clock().frame);
      co_await engine::WaitForSeconds(wait);
    }
    finished = true;
  }
  // Has no end of its own, so a test that sees it stop knows that something outside stopped it.
  Routine FrameByFrame() {
    for (;;) {
      ++steps;
      co_await engine::WaitForFrame();
    }
  }
  Routine WaitOn(engine::RoutineHandle other) {
    co_await engine::WaitFor(other);
    resumedAtFrame = engine().clock().frame;
  }

  int steps = 0;
  bool finished = false;
  std::vector<std::uint64_t> stepFrames;
  std::uint64_t resumedAtFrame = 0;
};

struct Fixture {
  // The tick runs after the member initializers below, so the objects and the worker already exist
  // in that first frame. Engine e has to stay declared first because the other members are created
  // from it.
  explicit Fixture(double step = 1.0 / 60) : e(Options(step)) { e.Tick(); }
  // Static because it runs while e is being initialized, before the rest of the fixture exists.
  static engine::EngineOptions Options(double step) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FixedStepClock>(step);
    return options;
  }
  Engine e;
  engine::GameObject& parent = e.scene().CreateObject("Parent");
  engine::GameObject& object = e.scene().CreateObject("Worker", &parent);
  Worker& worker = object.AddComponent<Worker>();
};

TEST(Routines, StartRunsToTheFirstWaitInsideTheCall) {
  Fixture f;
  f.worker.StartRoutine(f.worker.Steps(1, 3));
  EXPECT_EQ(f.worker.steps, 1);
}

struct WaitCase {
  double fps;
  float wait;
  int framesPerStep;
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ShortWaitsRoundUpToWholeFrames) {
  const WaitCase c = GetParam();
  Fixture f(1.0 / c.fps);
  f.worker.StartRoutine(f.worker.Steps(c.wait, 5));
  // The limit turns a wait that never ends into a failure instead of a hang. The longest case
  // needs 5 steps of 5 frames, 25 ticks.
  for (int i = 0; i < 40 && !f.worker.finished; ++i) f.e.Tick();
  ASSERT_TRUE(f.worker.finished);
  for (std::size_t i = 1; i < f.worker.stepFrames.size(); ++i) {
    EXPECT_EQ(f.worker.stepFrames[i] - f.worker.stepFrames[i - 1], static_cast<std::uint64_t>(c.framesPerStep))
        << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         testing::Values(WaitCase{50, 0.02f, 1}, WaitCase{30, 0.02f, 1}, WaitCase{60, 0.01f, 1},
                                         WaitCase{60, 0.05f, 3}, WaitCase{50, 0.1f, 5}));

// At 60 fps a 0.02 s step cannot last 0.02 s; chained steps keep to it on average, so a
// fade of fifty steps takes one second, not fifty double frames.
TEST(Routines, ChainedWaitsKeepTheirOwnTimelineAtFramesThatDoNotDivideThem) {
  Fixture f;
  const std::uint64_t start = f.e.clock().frame;
  f.worker.StartRoutine(f.worker.Steps(0.02f, 50));
  for (int i = 0; i < 200 && !f.worker.finished; ++i) f.e.Tick();
  ASSERT_TRUE(f.worker.finished);
  ASSERT_EQ(f.worker.stepFrames.size(), 50u);
  // 0.02 s is 1.2 frames at 60 fps, which rounds up to 2.
  EXPECT_EQ(f.worker.stepFrames[1] - start, 2u) << "a lone wait still ends no earlier than its time";
  for (std::size_t i = 1; i < f.worker.stepFrames.size(); ++i) {
    const double due = 0.02 * static_cast<double>(i) * 60;  // in frames since the start
    const auto frames = static_cast<double>(f.worker.stepFrames[i] - start);
    EXPECT_GE(frames, due - 1e-6) << "step " << i;
    // A step falls on the first whole frame at or after its due time: steps 1 to 5 are due at 1.2,
    // 2.4, 3.6, 4.8 and 6 and run at 2, 3, 4, 5 and 6.
    EXPECT_LT(frames, due + 1) << "step " << i;
  }
}

class Pauser : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Pauser"; }
  Routine SecondsThenFrameThenSeconds() {
    co_await engine::WaitForSeconds(0.02f);
    co_await engine::WaitForFrame();
    startedAt = engine().clock().frame;
    co_await engine::WaitForSeconds(0.02f);
    endedAt = engine().clock().frame;
  }
  std::uint64_t startedAt = 0;
  std::uint64_t endedAt = 0;
};

TEST(Routines, AWaitAfterAFrameWaitStartsFromTheClock) {
  Fixture f;
  auto& pauser = f.object.AddComponent<Pauser>();
  pauser.StartRoutine(pauser.SecondsThenFrameThenSeconds());
  for (int i = 0; i < 10 && pauser.endedAt == 0; ++i) f.e.Tick();
  // The first wait is due at 1.2 frames and ends at 2; the frame wait ends at 3. Counting on from
  // 1.2 would make the last wait due at 2.4 and end it one frame later. Counting from the clock
  // makes it due at 4.2, so it ends at 5.
  EXPECT_EQ(pauser.endedAt - pauser.startedAt, 2u);
}

TEST(Routines, FrameWaitResumesEveryFrame) {
  Fixture f;
  f.worker.StartRoutine(f.worker.FrameByFrame());
  for (int i = 0; i < 4; ++i) f.e.Tick();
  // One step inside StartRoutine and one for each of the four ticks.
  EXPECT_EQ(f.worker.steps, 5);
}

TEST(Routines, EndOnDeactivationOfTheObjectOrAnAncestorAndOnDestroy) {
  for (int which = 0; which < 3; ++which) {
    Fixture f;
    auto handle = f.worker.StartRoutine(f.worker.FrameByFrame());
    f.e.Tick();
    ASSERT_TRUE(f.e.routines().IsRunning(handle));
    if (which == 0) f.object.SetActive(false);
    if (which == 1) f.parent.SetActive(false);
    if (which == 2) f.e.scene().Destroy(f.parent);
    // No tick lies between the change and this check, so the routine has to end inside the call
    // itself.
    EXPECT_FALSE(f.e.routines().IsRunning(handle)) << which;
    EXPECT_EQ(f.e.routines().Count(), 0u);
    if (which < 2) {
      f.object.SetActive(true);
      f.parent.SetActive(true);
      int before = f.worker.steps;
      f.e.Tick();
      EXPECT_EQ(f.worker.steps, before) << "a reactivated object does not resume its old routines";
    }
  }
}

TEST(Routines, StartOnInactiveObjectIsRefused) {
  Fixture f;
  f.object.SetActive(false);
  EXPECT_FALSE(f.worker.StartRoutine(f.worker.FrameByFrame()));
  // Calling FrameByFrame only creates the routine; its body must not run until StartRoutine
  // accepts it.
  EXPECT_EQ(f.worker.steps, 0);
}

TEST(Routines, WaitingOnAHandleResumesInTheFrameTheRoutineEnds) {
  Fixture f;  // 60 fps
  // Two waits of 3 frames, so it ends 6 frames after the start, well within the 20 ticks.
  auto target = f.worker.StartRoutine(f.worker.Steps(0.05f, 2));
  f.worker.StartRoutine(f.worker.WaitOn(target));
  std::uint64_t endFrame = 0;
  for (int i = 0; i < 20; ++i) {
    f.e.Tick();
    if (f.worker.finished && endFrame == 0) endFrame = f.e.clock().frame;
  }
  EXPECT_NE(endFrame, 0u);
  EXPECT_EQ(f.worker.resumedAtFrame, endFrame);
}

TEST(Routines, StopThroughHandleEndsOnlyThatRoutine) {
  Fixture f;
  auto a = f.worker.StartRoutine(f.worker.FrameByFrame());
  // A 10 s wait is 600 frames, so this routine cannot end by itself during the test.
  auto b = f.worker.StartRoutine(f.worker.Steps(10, 2));
  f.worker.StopRoutine(a);
  EXPECT_FALSE(f.e.routines().IsRunning(a));
  EXPECT_TRUE(f.e.routines().IsRunning(b));
  auto waiter = f.worker.StartRoutine(f.worker.WaitOn(a));
  f.e.Tick();
  EXPECT_FALSE(f.e.routines().IsRunning(waiter)) << "waiting on a stopped routine returns at once";
}

}  // namespace

// Starts a frame-by-frame routine from a teardown hook, as a fade-out might try to.
class TeardownStarter : public Worker {
 public:
  enum class Hook { OnDisable, OnDestroy };
  explicit TeardownStarter(Hook inHook) : hook(inHook) {}
  void OnDisable() override {
    // If the start is refused, the handle stays empty or counts as not running, which the test
    // accepts as well.
    if (hook == Hook::OnDisable) started = StartRoutine(FrameByFrame());
  }
  void OnDestroy() override {
    if (hook == Hook::OnDestroy) started = StartRoutine(FrameByFrame());
  }
  Hook hook;
  engine::RoutineHandle started;
};

TEST(Routines, TeardownHooksCannotStartRoutinesThatOutliveTheirObject) {
  using Hook = TeardownStarter::Hook;
  struct Case {
    Hook hook;
    bool destroy;
  };
  // OnDestroy is paired only with destruction, since deactivating an object does not destroy it.
  for (Case c : {Case{Hook::OnDisable, false}, Case{Hook::OnDisable, true}, Case{Hook::OnDestroy, true}}) {
    Fixture f;
    auto& starter = f.object.AddComponent<TeardownStarter>(c.hook);
    if (c.destroy) {
      f.e.scene().Destroy(f.parent);
    } else {
      f.parent.SetActive(false);
    }
    EXPECT_FALSE(f.e.routines().IsRunning(starter.started)) << "destroy " << c.destroy;
    EXPECT_EQ(f.e.routines().Count(), 0u) << "destroy " << c.destroy;
    f.e.Tick();  // frees a destroyed component: a surviving routine would resume on freed memory
    if (!c.destroy) {
      // One step shows that the start was accepted inside the hook, so the routine had to be ended
      // after it had begun. The component is read only when it was not destroyed.
      EXPECT_EQ(starter.steps, 1) << "it ran to its first wait in OnDisable and no further";
    }
  }
}
