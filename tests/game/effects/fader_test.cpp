/*
 * Drives a Fader in a headless engine and counts the steps by which it moves an Image's alpha
 * between 0 and 1. Starting a fade takes the first step at once and returns a routine handle; each
 * later Tick gives one more step. Reaching the limit and ending are separate steps, and the tests
 * on handles, waiting routines and finish actions all depend on that gap.
 */
#include "game/effects/fader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_driver.h"

namespace {

// 50 frames a second: every 0.02 s wait lasts exactly one frame, so one frame is one step.
platform::HeadlessOptions FiftyFps() {
  platform::HeadlessOptions options;
  options.step = 0.02;
  return options;
}

// Awaits a fade from inside another routine and records the frame in which it is resumed.
class Waiter : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Waiter"; }
  engine::Routine WaitForFade(Fader& fader, float speed) {
    co_await engine::WaitFor{fader.StartFadeIn(speed)};
    resumedFrame = engine().clock().frame;
  }
  std::uint64_t resumedFrame = 0;
};

struct FaderFixture {
  explicit FaderFixture(float startAlpha) {
    // The first frame runs before the colour is set, so the test begins at startAlpha whatever
    // that frame did to the image.
    e.Tick();
    image.color = {0.1f, 0.2f, 0.3f, startAlpha};
  }
  float Alpha() const { return image.color.a; }
  bool Running(engine::RoutineHandle h) { return e.routines().IsRunning(h); }

  // Members are initialised in this order and each uses those above it, so the order must stay.
  platform::HeadlessDriver game{FiftyFps()};
  engine::Engine& e = game.engine();
  engine::GameObject& panel = e.scene().CreateObject("Fader");
  engine::Image& image = panel.AddComponent<engine::Image>();
  Fader& fader = panel.AddComponent<Fader>();
};

// A fade speed and the number of steps it needs to cross the whole alpha range.
struct StepCase {
  float speed;
  int steps;
};

class FaderSteps : public testing::TestWithParam<StepCase> {};

// Counts the steps that change alpha, the first one inside the start call included.
TEST_P(FaderSteps, TakesTheTabledStepsEitherWayAndEndsOneStepAfterTheLimit) {
  const StepCase c = GetParam();
  for (bool in : {true, false}) {
    SCOPED_TRACE(in ? "fade in" : "fade out");
    FaderFixture f(in ? 0.0f : 1.0f);
    const float limit = in ? 1.0f : 0.0f;
    engine::RoutineHandle h = in ? f.fader.StartFadeIn(c.speed) : f.fader.StartFadeOut(c.speed);
    int steps = 1;
    // The cap of 1000 turns a fade that never reaches its limit into a failed count instead of an
    // endless loop.
    while (f.Alpha() != limit && steps < 1000) {
      f.e.Tick();
      ++steps;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_TRUE(f.Running(h)) << "the limit is noticed at the next step";
    f.e.Tick();
    EXPECT_FALSE(f.Running(h));
    EXPECT_EQ(f.image.color, (engine::Color{0.1f, 0.2f, 0.3f, limit})) << "only alpha changes";
  }
}

// A step is 0.05 * speed. Speed 0.3 gives 0.015, so 67 steps. Speeds 0.5, 0.2 and 0.1 would divide
// evenly into 40, 100 and 200, but float rounding leaves alpha just off the limit and costs one
// more step.
INSTANTIATE_TEST_SUITE_P(Fader, FaderSteps,
                         testing::Values(StepCase{1, 20}, StepCase{0.5f, 41}, StepCase{0.3f, 67},
                                         StepCase{0.2f, 101}, StepCase{0.1f, 201}));

TEST(Fader, FirstStepRunsInsideTheStartCall) {
  FaderFixture f(0.5f);
  f.fader.SetOpaque();
  EXPECT_EQ(f.Alpha(), 1.0f);
  f.fader.StartFadeOut(0.2f);
  EXPECT_FLOAT_EQ(f.Alpha(), 0.99f);
  f.fader.SetTransparent();
  EXPECT_EQ(f.Alpha(), 0.0f);
}

TEST(Fader, FadeInOnAnOpaquePanelEndsAtItsSecondStep) {
  FaderFixture f(1.0f);
  engine::RoutineHandle h = f.fader.StartFadeIn(1);
  // Already at the limit, the routine still waits for one step before it ends, so a caller gets a
  // handle that is running.
  EXPECT_EQ(f.Alpha(), 1.0f);
  EXPECT_TRUE(f.Running(h));
  f.e.Tick();
  EXPECT_FALSE(f.Running(h));
}

TEST(Fader, AFadeOfTheOtherDirectionStopsTheRunningOneAndGoesOnFromItsAlpha) {
  FaderFixture f(0.0f);
  engine::RoutineHandle in = f.fader.StartFadeIn(1);  // 0.05
  f.e.Tick();                                          // 0.10
  f.e.Tick();                                          // 0.15
  ASSERT_FLOAT_EQ(f.Alpha(), 0.15f);
  engine::RoutineHandle out = f.fader.StartFadeOut(1);
  EXPECT_FLOAT_EQ(f.Alpha(), 0.10f);
  f.e.Tick();
  EXPECT_FALSE(f.Running(in)) << "the fade-in finds its flag clear";
  // If the fade-in had stepped as well, the two would cancel out and alpha would still be 0.10.
  EXPECT_FLOAT_EQ(f.Alpha(), 0.05f) << "only the fade-out stepped";
  // About one more step is due; the spare ones allow for a rounding remainder above 0.
  for (int i = 0; i < 3 && f.Alpha() > 0; ++i) f.e.Tick();
  EXPECT_EQ(f.Alpha(), 0.0f);
  f.e.Tick();
  EXPECT_FALSE(f.Running(out));
}

TEST(Fader, WaitingCallerAndPendingActionRunOneStepAfterTheEnd) {
  FaderFixture f(0.0f);
  std::vector<std::uint64_t> actionFrames;
  f.fader.StartFadeIn([&] { actionFrames.push_back(f.e.clock().frame); }, 1);
  std::uint64_t opaqueFrame = 0;
  while (f.Alpha() < 1) {
    f.e.Tick();
    opaqueFrame = f.e.clock().frame;
  }
  EXPECT_TRUE(actionFrames.empty());
  f.e.Tick();
  EXPECT_EQ(actionFrames, std::vector<std::uint64_t>{opaqueFrame + 1});

  auto& waiter = f.e.scene().CreateObject("Waiter").AddComponent<Waiter>();
  f.fader.SetTransparent();
  // The waiter starts the fade within this call, so step 1 belongs to startFrame and step 21 to
  // startFrame + 20.
  waiter.StartRoutine(waiter.WaitForFade(f.fader, 1));
  const std::uint64_t startFrame = f.e.clock().frame;
  for (int i = 0; i < 25; ++i) f.e.Tick();
  // 20 steps from the start frame reach alpha 1; the end is noticed in the 21st.
  EXPECT_EQ(waiter.resumedFrame, startFrame + 20);
  EXPECT_EQ(actionFrames.size(), 1u) << "a start without an action clears the pending one";
}

TEST(Fader, RoutinesEndWithTheFadersObject) {
  FaderFixture f(0.0f);
  // At this speed the fade needs 201 steps, so it cannot have finished by itself when the panel is
  // switched off.
  engine::RoutineHandle h = f.fader.StartFadeIn(0.1f);
  f.panel.SetActive(false);
  EXPECT_FALSE(f.Running(h));
}

}  // namespace
