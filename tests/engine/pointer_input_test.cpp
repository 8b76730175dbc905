/*
 * Checks how raw finger events become the per-frame touch list. Tests push events into the
 * engine's input, call Tick once per frame, and then read the touches, the primary pointer or the
 * UI test. Events pushed together may be spread over several frames, so a begin and an end of one
 * finger never share a frame. Finger 0 acts as the primary pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bottom_bar.h"
#include "engine/engine.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_components.h"

namespace {

using engine::Engine;
using engine::FingerEventKind;
using engine::Touch;
using engine::TouchPhase;

const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// "id:Phase@x,y" for every touch, in list order: one frame's view of the pointer.
std::string Describe(const Engine& e) {
  std::string out;
  for (const Touch& t : e.input().Touches()) {
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@" + std::to_string(static_cast<int>(t.position.x)) +
           "," + std::to_string(static_cast<int>(t.position.y));
  }
  return out;
}

struct Event {
  int finger;
  FingerEventKind kind;
  glm::vec2 position;
};

// Pushes each frame's events, ticks, and records what the touch list shows.
std::vector<std::string> PlayFrames(const std::vector<std::vector<Event>>& frames) {
  // One engine plays the whole sequence, so events held back in one frame show up in a later one.
  // A frame without events still ticks and lets them through.
  Engine e;
  std::vector<std::string> seen;
  for (const auto& events : frames) {
    for (const Event& ev : events) e.input().PushFinger(ev.finger, ev.kind, ev.position);
    e.Tick();
    seen.push_back(Describe(e));
  }
  return seen;
}

using K = FingerEventKind;

// A finger changes phase at most once a frame, and what follows waits. Two taps pushed at once
// therefore take four frames: Began, Ended, Began, Ended. Moves within a frame merge into the last
// position, and are compared with the previous frame, so going out and back counts as Stationary.
TEST(PointerInput, EveryTouchBeginsAndEndsInFramesOfTheirOwn) {
  struct Case {
    const char* name;
    std::vector<std::vector<Event>> frames;
    std::vector<std::string> expected;
  } cases[] = {
      {"a slow drag",
       {{{0, K::Down, {10, 20}}}, {}, {{0, K::Move, {15, 20}}, {0, K::Move, {30, 25}}}, {{0, K::Up, {30, 25}}}, {}},
       {"0:Began@10,20", "0:Stationary@10,20", "0:Moved@30,25", "0:Ended@30,25", ""}},
      {"down and up within one frame",
       {{{0, K::Down, {10, 20}}, {0, K::Up, {12, 20}}}, {}, {}},
       {"0:Began@10,20", "0:Ended@12,20", ""}},
      {"down and moves within one frame: the begin shows the down position",
       {{{0, K::Down, {10, 20}}, {0, K::Move, {40, 20}}, {0, K::Move, {50, 60}}}, {}},
       {"0:Began@10,20", "0:Moved@50,60"}},
      {"two taps in one batch",
       {{{0, K::Down, {1, 1}}, {0, K::Up, {1, 1}}, {0, K::Down, {5, 5}}, {0, K::Up, {5, 5}}}, {}, {}, {}, {}},
       {"0:Began@1,1", "0:Ended@1,1", "0:Began@5,5", "0:Ended@5,5", ""}},
      {"lifted and put down again in one frame",
       {{{0, K::Down, {1, 1}}}, {{0, K::Up, {1, 1}}, {0, K::Down, {9, 9}}}, {}},
       {"0:Began@1,1", "0:Ended@1,1", "0:Began@9,9"}},
      {"moved back to where it was is stationary",
       {{{0, K::Down, {10, 10}}}, {{0, K::Move, {20, 10}}, {0, K::Move, {10, 10}}}},
       {"0:Began@10,10", "0:Stationary@10,10"}},
      {"canceled by the system",
       {{{2, K::Down, {10, 10}}}, {{2, K::Cancel, {10, 10}}}, {}},
       {"2:Began@10,10", "2:Canceled@10,10", ""}},
      {"moves and ups without a down are ignored",
       {{{0, K::Move, {10, 10}}, {1, K::Up, {5, 5}}}},
       {""}},
      {"fingers stay in the order they went down",
       {{{4, K::Down, {1, 1}}}, {{1, K::Down, {2, 2}}}, {{4, K::Up, {1, 1}}, {7, K::Down, {3, 3}}}, {}},
       {"4:Began@1,1", "4:Stationary@1,1 1:Began@2,2", "4:Ended@1,1 1:Stationary@2,2 7:Began@3,3",
        "1:Stationary@2,2 7:Stationary@3,3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayFrames(c.frames), c.expected) << c.name;
}

TEST(PointerInput, DeltaIsTheMovementOfThisFrameOnly) {
  Engine e;
  e.input().PushFinger(0, K::Down, {100, 100});
  e.Tick();
  EXPECT_EQ(e.input().FindTouch(0)->deltaPosition, glm::vec2(0, 0));
  e.input().PushFinger(0, K::Move, {110, 100});
  e.input().PushFinger(0, K::Move, {130, 90});
  e.Tick();
  // Both moves add up: from (100, 100) to (130, 90).
  EXPECT_EQ(e.input().FindTouch(0)->deltaPosition, glm::vec2(30, -10));
  e.Tick();
  EXPECT_EQ(e.input().FindTouch(0)->deltaPosition, glm::vec2(0, 0));
  e.input().PushFinger(0, K::Up, {135, 95});
  e.Tick();
  // The up event brings a position of its own, and the last stretch from (130, 90) counts as
  // movement.
  EXPECT_EQ(e.input().FindTouch(0)->deltaPosition, glm::vec2(5, 5));
}

// What the game sees of the primary pointer during Update.
class PrimaryProbe : public engine::Component {
 public:
  std::string_view TypeName() const override { return "PrimaryProbe"; }
  // Adds one entry per frame, read during Update as a game component would read it.
  void Update() override { downs.push_back(engine().input().PrimaryDownThisFrame()); }
  std::vector<bool> downs;
};

TEST(PointerInput, PrimaryDownOnlyForFingerZeroAndOnlyInItsBeganFrame) {
  Engine e;
  auto& probe = e.scene().CreateObject("Probe").AddComponent<PrimaryProbe>();
  e.input().PushFinger(1, K::Down, {10, 10});
  e.Tick();
  e.input().PushFinger(0, K::Down, {50, 60});
  e.Tick();
  e.Tick();
  e.input().PushFinger(0, K::Up, {50, 60});
  e.Tick();
  e.input().PushFinger(0, K::Down, {70, 80});
  e.input().PushFinger(0, K::Up, {70, 80});
  e.Tick();
  e.Tick();
  // One entry per Tick: finger 1 does not count, finger 0 goes down, is held, is lifted, then
  // taps. The tap's up waits a frame, so its down is still seen.
  EXPECT_EQ(probe.downs, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST(PointerInput, PointerPositionFollowsThePrimaryPointerAlsoWhileHovering) {
  Engine e;
  // A move without a down is hovering: it shifts the pointer but makes no touch.
  e.input().PushFinger(0, K::Move, {300, 400});
  e.Tick();
  EXPECT_EQ(e.input().PointerPosition(), glm::vec2(300, 400));
  EXPECT_TRUE(e.input().Touches().empty());
  e.input().PushFinger(1, K::Down, {5, 5});
  e.Tick();
  EXPECT_EQ(e.input().PointerPosition(), glm::vec2(300, 400)) << "other fingers do not move the pointer";
  e.input().PushFinger(0, K::Down, {20, 30});
  // This up is at x = 25, while the coming frame still shows the down at x = 20.
  e.input().PushFinger(0, K::Up, {25, 30});
  e.Tick();
  EXPECT_EQ(e.input().PointerPosition(), glm::vec2(20, 30)) << "the up waits for the next frame";
  e.Tick();
  EXPECT_EQ(e.input().PointerPosition(), glm::vec2(25, 30));
}

TEST(PointerInput, IsOverUiTestsEachFingersOwnPosition) {
  Engine e;
  // The bar covers the points used here at y = 100 and 150, but not those at 300 and 900.
  test_support::BottomBar::Add(e.scene());

  e.input().PushFinger(0, K::Down, {500, 100});
  e.input().PushFinger(1, K::Down, {500, 900});
  e.Tick();
  EXPECT_TRUE(e.input().IsOverUI(0));
  EXPECT_FALSE(e.input().IsOverUI(1));
  EXPECT_FALSE(e.input().IsOverUI(5)) << "no such finger";
  // The fingers swap sides: finger 0 slides off the bar and finger 1 is lifted on it.
  e.input().PushFinger(0, K::Move, {500, 300});
  e.input().PushFinger(1, K::Up, {500, 150});
  e.Tick();
  EXPECT_FALSE(e.input().IsOverUI(0));
  EXPECT_TRUE(e.input().IsOverUI(1)) << "an ending touch is tested where it came up";
}

}  // namespace
