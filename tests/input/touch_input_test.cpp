/*
 * Checks the touch input stage from raw finger events to the events and finger lists it hands out.
 * Each test pushes events into an engine, ticks it, and then reads what its handlers recorded or
 * what GetFingers returns; one Tick is one frame of input. TouchWorld runs on a fixed step clock,
 * so ages and swipe durations follow from the number of ticks. Positions are in screen pixels,
 * while the distances compared with limits are scaled by the screen's dpi, which is why the tests
 * that measure them set it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/bottom_bar.h"
#include "engine/view/camera.h"
#include "engine/engine.h"
#include "engine/core/orientation.h"
#include "engine/engine_options.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_components.h"
#include "input/touch_input.h"

namespace {

using engine::FingerEventKind;
using touch::Finger;
using touch::TouchInput;

// Each tick advances by the given seconds rather than by real time, so results don't depend on how
// fast the test runs.
engine::EngineOptions StepOf(double seconds) {
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::FixedStepClock>(seconds);
  return options;
}

// An engine at a 0.1 s step with the touch package registered, as a backend sets it up.
struct TouchWorld {
  explicit TouchWorld(double step = 0.1) : e(StepOf(step)), input(e) { e.AddInputStage(input); }

  // The finger number given here is what handlers later read as Finger::index.
  void Push(int finger, FingerEventKind kind, glm::vec2 p) { e.input().PushFinger(finger, kind, p); }
  void AddBottomBar() { test_support::BottomBar::Add(e.scene()); }

  // Has to stay above input: members are built in declaration order, and input's constructor takes
  // the engine. It is then also destroyed after input.
  engine::Engine e;
  TouchInput input;
};

// The world is a base rather than a member so that tests can write e, input and Push directly.
// GoogleTest builds a new fixture per test, so no finger or handler carries over.
class TouchInputTest : public ::testing::Test, protected TouchWorld {};

// "down0 update0 ..." for one frame.
std::string Join(const std::vector<std::string>& parts) {
  // An empty list gives an empty string, which is how a frame without events appears in the
  // expected lists.
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

// The third and fifth frames push nothing, yet the held fingers still update. A lifting finger
// gets one last update with up set before its up event, and a cancel ends a finger with the same
// two events as a lift.
TEST_F(TouchInputTest, DownsThenUpdatesForEveryFingerThenUpsEachFrame) {
  std::vector<std::string> events;
  input.onFingerDown.Add([&](Finger& f) { events.push_back("down" + std::to_string(f.index)); });
  input.onFingerUpdate.Add([&](Finger& f) { events.push_back("update" + std::to_string(f.index) + (f.up ? "(up)" : "")); });
  input.onFingerUp.Add([&](Finger& f) { events.push_back("up" + std::to_string(f.index)); });

  std::vector<std::string> frames;
  // Clearing the events after each tick keeps every entry limited to what its own frame raised.
  auto frame = [&] {
    e.Tick();
    frames.push_back(Join(events));
    events.clear();
  };
  Push(0, FingerEventKind::Down, {100, 500});
  frame();
  Push(1, FingerEventKind::Down, {600, 500});
  // Pushed after finger 1's down, yet update0 is expected before update1.
  Push(0, FingerEventKind::Move, {120, 500});
  frame();
  frame();
  Push(0, FingerEventKind::Up, {130, 500});
  frame();
  frame();
  Push(1, FingerEventKind::Cancel, {600, 500});
  frame();
  frame();
  EXPECT_EQ(frames, (std::vector<std::string>{"down0 update0", "down1 update0 update1", "update0 update1",
                                              "update0(up) update1 up0", "update1", "update1(up) up1", ""}));
}

TEST_F(TouchInputTest, FingerTracksItsPositionsAgeAndTheUi) {
  AddBottomBar();
  std::vector<Finger> seen;  // copies taken at each update of finger 0
  // A finger changes in place while it is held and is gone after its last frame, so a stored
  // pointer could not show the earlier states.
  input.onFingerUpdate.Add([&](Finger& f) { seen.push_back(f); });

  Push(0, FingerEventKind::Down, {100, 150});  // on the bar
  e.Tick();
  Push(0, FingerEventKind::Move, {100, 400});
  e.Tick();
  Push(0, FingerEventKind::Move, {140, 450});
  e.Tick();
  Push(0, FingerEventKind::Up, {160, 470});
  e.Tick();

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].screenPosition, glm::vec2(100, 150));
  EXPECT_EQ(seen[0].lastScreenPosition, glm::vec2(100, 150));
  EXPECT_TRUE(seen[0].isOverGui);
  EXPECT_TRUE(seen[0].startedOverGui);
  // The down frame itself has age 0. Three more steps of 0.1 s lead to the 0.3 checked further
  // down, with a tolerance because 0.1 has no exact binary form.
  EXPECT_FLOAT_EQ(seen[0].age, 0);
  EXPECT_EQ(seen[2].lastScreenPosition, glm::vec2(100, 400));
  // ScreenDelta is the step since the frame before: (140, 450) minus (100, 400). SwipeScreenDelta
  // is measured from the start instead: (160, 470) minus (100, 150) gives (60, 320).
  EXPECT_EQ(seen[2].ScreenDelta(), glm::vec2(40, 50));
  EXPECT_FALSE(seen[2].isOverGui);
  EXPECT_TRUE(seen[2].startedOverGui);
  EXPECT_EQ(seen[3].startScreenPosition, glm::vec2(100, 150));
  EXPECT_EQ(seen[3].SwipeScreenDelta(), glm::vec2(60, 320));
  EXPECT_NEAR(seen[3].age, 0.3f, 1e-5f);
  EXPECT_TRUE(seen[3].up);
  EXPECT_TRUE(input.GetFingers().empty()) << "a lifted finger is gone after its up frame's input step";
}

// The first flag of GetFingers leaves out fingers that started over the UI, the second those that
// are over it now. Finger 0 fails just the first, finger 1 just the second and finger 2 neither,
// so each combination of flags gives a different list.
TEST_F(TouchInputTest, GetFingersLeavesOutFingersOverOrStartedOverTheUi) {
  AddBottomBar();
  Push(0, FingerEventKind::Down, {100, 100});   // starts on the bar, moves off it
  Push(1, FingerEventKind::Down, {300, 800});   // starts off the bar, moves onto it
  Push(2, FingerEventKind::Down, {500, 800});   // never on the bar
  // Settles where each finger started; the moves follow a frame later so that start and current
  // position differ.
  e.Tick();
  Push(0, FingerEventKind::Move, {100, 800});
  Push(1, FingerEventKind::Move, {300, 100});
  e.Tick();

  auto indices = [](const std::vector<Finger*>& fingers) {
    std::vector<int> out;
    for (const Finger* f : fingers) out.push_back(f->index);
    return out;
  };
  EXPECT_EQ(indices(input.GetFingers()), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(indices(input.GetFingers(true, false)), (std::vector<int>{1, 2}));
  EXPECT_EQ(indices(input.GetFingers(false, true)), (std::vector<int>{0, 2}));
  EXPECT_EQ(indices(input.GetFingers(true, true)), (std::vector<int>{2}));
}

TEST_F(TouchInputTest, RemovedHandlersAreNotCalledAlsoWhenRemovedDuringTheEvent) {
  int first = 0;
  int second = 0;
  // Declared ahead of the first handler, which captures it by reference, and given its real value
  // below before any event is raised.
  touch::EventToken secondToken = 0;
  touch::EventToken firstToken = input.onFingerDown.Add([&](Finger&) {
    ++first;
    input.onFingerDown.Remove(secondToken);
  });
  secondToken = input.onFingerDown.Add([&](Finger&) { ++second; });

  Push(0, FingerEventKind::Down, {1, 1});
  e.Tick();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "removed by the first handler before its turn";
  // Remove tells whether the token was still registered: true the first time, false for the same
  // token again. The second handler already removed itself from the count during the event, so
  // none is left.
  EXPECT_TRUE(input.onFingerDown.Remove(firstToken));
  EXPECT_FALSE(input.onFingerDown.Remove(firstToken));
  EXPECT_EQ(input.onFingerDown.Count(), 0u);
  Push(1, FingerEventKind::Down, {1, 1});
  e.Tick();
  EXPECT_EQ(first, 1);
}

// With a minimum of 100, the move from (300, 900) to (450, 900) is 150 pixels or 75 scaled and
// fails. The one of 200 pixels scales to exactly 100 and passes, so the minimum is inclusive.
TEST(TouchSwipe, ASwipeIsAFastLongEnoughMoveThatNothingFilters) {
  enum class Filter { None, Refuse };
  struct Case {
    const char* name;
    glm::vec2 start, end;
    // 10 frames last about 0.17 s and 40 about 0.67 s, against the maximum of 0.5 s set below.
    int frames;  // from down to up, at 1/60 s
    bool ignoreStartedOverGui;
    Filter filter;
    bool cancel;
    bool expected;
  } cases[] = {
      // At 400 dpi a scaled pixel is two screen pixels: 100 scaled needs 200 on screen.
      {"fast and long", {300, 900}, {600, 940}, 10, true, Filter::None, false, true},
      {"long in pixels but short once scaled", {300, 900}, {450, 900}, 10, true, Filter::None, false, false},
      {"just long enough", {300, 900}, {300, 700}, 10, true, Filter::None, false, true},
      {"too slow", {300, 900}, {600, 940}, 40, true, Filter::None, false, false},
      {"started over the UI", {300, 100}, {700, 500}, 10, true, Filter::None, false, false},
      {"started over the UI, allowed", {300, 100}, {700, 500}, 10, false, Filter::None, false, true},
      {"refused by the filter", {300, 900}, {600, 940}, 10, true, Filter::Refuse, false, false},
      {"canceled", {300, 900}, {600, 940}, 10, true, Filter::None, true, false},
  };
  for (const Case& c : cases) {
    // A new world per case, so that settings and fingers of one case can't affect the next.
    TouchWorld w(1.0 / 60);
    w.AddBottomBar();
    w.e.screen().dpi = 400;
    w.input.swipeSettings.minimumDistance = 100;
    w.input.swipeSettings.maximumDuration = 0.5f;
    w.input.swipeSettings.ignoreStartedOverGui = c.ignoreStartedOverGui;
    // Stays empty unless the filter is called, so the comparison at the end also proves that it
    // was asked.
    std::optional<glm::vec2> filteredStart;
    if (c.filter == Filter::Refuse) {
      w.input.swipeSettings.ignoreIf = [&](const Finger& f) {
        filteredStart = f.startScreenPosition;
        return true;
      };
    }
    std::vector<glm::vec2> swipes;
    w.input.onSwipe.Add([&](const Finger&, glm::vec2 delta) { swipes.push_back(delta); });

    w.Push(0, FingerEventKind::Down, c.start);
    w.e.Tick();
    // Stops one step short of the end, for example after 9 moves of 10 frames; the lift below
    // brings the finger to the end point itself.
    for (int i = 1; i < c.frames; ++i) {
      w.Push(0, FingerEventKind::Move, glm::mix(c.start, c.end, static_cast<float>(i) / static_cast<float>(c.frames)));
      w.e.Tick();
    }
    w.Push(0, c.cancel ? FingerEventKind::Cancel : FingerEventKind::Up, c.end);
    w.e.Tick();
    // A second swipe raised late for the same lift would show up in this extra tick.
    w.e.Tick();

    ASSERT_EQ(swipes.size(), c.expected ? 1u : 0u) << c.name;
    if (c.expected) {
      // The handler receives screen pixels, not scaled ones: (300, 40) for the first case.
      EXPECT_EQ(swipes[0], c.end - c.start) << c.name;
    }
    if (c.filter == Filter::Refuse) {
      EXPECT_EQ(filteredStart, std::optional<glm::vec2>(c.start)) << c.name;
    }
  }
}

TEST_F(TouchInputTest, PinchDistanceIsTheMeanDistanceFromTheCentreScaledToTheReferenceDensity) {
  Push(0, FingerEventKind::Down, {100, 500});
  Push(1, FingerEventKind::Down, {500, 800});
  e.Tick();
  std::vector<Finger*> fingers = input.GetFingers();
  // The mean of the two positions: (100 + 500) / 2 and (500 + 800) / 2. They lie 400 by 300 apart,
  // which makes the 500 pixels used below.
  glm::vec2 centre = TouchInput::GetScreenCenter(fingers);
  EXPECT_EQ(centre, glm::vec2(300, 650));

  // The fingers are 500 pixels apart, so each is 250 from the centre.
  struct Case {
    // The reference density is 200 dpi, so a distance is multiplied by 200 / dpi: 250 pixels
    // become 125 at 400 dpi and 500 at 100 dpi. A dpi of 0 leaves the pixels unscaled.
    float dpi;
    float expected;
  } cases[] = {{400, 125}, {200, 250}, {100, 500}, {0, 250}};
  for (const Case& c : cases) {
    e.screen().dpi = c.dpi;
    EXPECT_FLOAT_EQ(input.GetScaledDistance(fingers, centre), c.expected) << "dpi " << c.dpi;
  }
  // No fingers means a count of zero, and both calls answer zero rather than the NaN that dividing
  // by it would give.
  EXPECT_FLOAT_EQ(input.GetScaledDistance({}, centre), 0);
  EXPECT_EQ(TouchInput::GetScreenCenter({}), glm::vec2(0, 0));
}

// Finite coordinates are clamped to plus or minus MAX_SCREEN_COORDINATE, since squaring something
// like 3.4e38 overflows a float. An event with an infinite or NaN coordinate is dropped whole: a
// down makes no finger, and a move leaves the finger where it was.
TEST_F(TouchInputTest, PositionsFarOffScreenOrNotFiniteKeepDistancesFinite) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float far = TouchInput::MAX_SCREEN_COORDINATE;
  Push(0, FingerEventKind::Down, {3.4e38f, 960});
  Push(1, FingerEventKind::Down, {-3.4e38f, -3.4e38f});
  Push(2, FingerEventKind::Down, {nan, 960});  // no finger at all
  Push(3, FingerEventKind::Down, {10, inf});   // nor here
  e.Tick();
  std::vector<Finger*> fingers = input.GetFingers();
  ASSERT_EQ(fingers.size(), 2u);
  EXPECT_EQ(fingers[0]->screenPosition, glm::vec2(far, 960));
  EXPECT_EQ(fingers[1]->screenPosition, glm::vec2(-far, -far));
  const float distance = input.GetScaledDistance(fingers, TouchInput::GetScreenCenter(fingers));
  EXPECT_TRUE(std::isfinite(distance)) << distance;
  EXPECT_GT(distance, 0);

  Push(0, FingerEventKind::Move, {nan, 5});  // keeps its place
  Push(1, FingerEventKind::Move, {10, 20});
  e.Tick();
  // The pointers fetched before these moves still serve, because a held finger is updated in
  // place.
  EXPECT_EQ(fingers[0]->screenPosition, glm::vec2(far, 960));
  EXPECT_EQ(fingers[1]->screenPosition, glm::vec2(10, 20));
  // One bad coordinate is enough to drop the move, so y must not become 30 either.
  Push(1, FingerEventKind::Move, {-inf, 30});
  e.Tick();
  EXPECT_EQ(fingers[1]->screenPosition, glm::vec2(10, 20));
  Push(2, FingerEventKind::Up, {1, 1});  // the ignored finger's lift is ignored too
  e.Tick();
  EXPECT_EQ(input.GetFingers().size(), 2u);
}

TEST_F(TouchInputTest, FingerRaysComeFromTheMainCamera) {
  auto& cam = e.scene().CreateObject("Main Camera");
  cam.transform().localPosition = {0, 20, 0};
  // The quarter turn about x points the view along -y and leaves the right of the screen at world
  // +x, which the checks on both rays rely on.
  cam.transform().localRotation = engine::FromEuler({90, 0, 0});  // looking straight down
  auto& camera = cam.AddComponent<engine::Camera>();
  Finger* held = nullptr;
  // Keeping the pointer after the handler returns works here because the finger stays down.
  input.onFingerDown.Add([&](Finger& f) { held = &f; });

  Push(0, FingerEventKind::Down, {540, 960});
  e.Tick();
  ASSERT_NE(held, nullptr);
  engine::Ray centre = held->GetRay(e);
  EXPECT_NEAR(centre.origin.x, 0, 1e-4f);
  EXPECT_NEAR(centre.origin.z, 0, 1e-4f);
  EXPECT_NEAR(centre.direction.y, -1, 1e-4f);

  Push(0, FingerEventKind::Move, {1080, 960});
  e.Tick();
  Finger* now = input.GetFingers().front();
  engine::Ray right = now->GetRay(e);
  engine::Ray expected = camera.ScreenPointToRay({1080, 960}, e.screen());
  EXPECT_NEAR(right.origin.x, expected.origin.x, 1e-4f);
  EXPECT_GT(right.origin.x, 1) << "the right edge of the screen is +x";
  // The start ray still belongs to the point where the finger went down, although the finger has
  // moved since.
  EXPECT_NEAR(now->GetStartRay(e).origin.x, centre.origin.x, 1e-4f);
}

// Find goes by the engine it is given: null for one without the stage, and the very object that
// was added for one with it.
TEST(TouchInputRegistry, FindReturnsThePackageRegisteredWithTheEngine) {
  engine::Engine bare;
  EXPECT_EQ(TouchInput::Find(bare), nullptr);
  TouchWorld w;
  EXPECT_EQ(TouchInput::Find(w.e), &w.input);
}

}  // namespace
