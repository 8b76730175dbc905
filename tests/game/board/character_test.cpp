/*
 * Drives the character through a headless game with a fixed time step and checks its walk, its
 * finish and the animation of its model. The fixture spawns the character and hands it routes;
 * tests then step frames and read the transform, the animator flags and the recorded callback. The
 * flags join the two halves: the walk sets "Fly Forward" and "Defend", while the motion tests set
 * them directly to move the model without a route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"
#include "game/board/character.h"
#include "game/board/character_kit.h"
#include "game/board/character_motion.h"
#include "game/board/character_test_access.h"
#include "game/board/waypoint.h"
#include "support/game_fixture.h"

namespace {

using engine::GameObject;

struct WalkFixture : GameFixture {
  explicit WalkFixture(double step = 1.0 / 60) : GameFixture(step) {
    GameObject& root = Spawn(kit.character, {0, 0, 0});
    character = root.GetComponent<Character>();
    animator = root.GetComponent<engine::Animator>();
  }
  Waypoint* Point(glm::vec3 at, const std::string& name = "Waypoint") {
    GameObject& o = engine().scene().CreateObject(name);
    o.transform().SetPosition(at);
    return &o.AddComponent<Waypoint>();
  }
  // A route as the search gives it: first the start centre under the character's feet.
  std::vector<Waypoint*> Route(std::initializer_list<glm::vec3> points) {
    // The first waypoint sits where the character stands, so the character must be placed before
    // the route is built.
    std::vector<Waypoint*> route{Point(character->transform().Position(), "Start")};
    for (glm::vec3 p : points) route.push_back(Point(p));
    return route;
  }
  void Walk(const std::vector<Waypoint*>& route) {
    // The callback captures the fixture, which must therefore outlive the walk. callbackTime stays
    // -1 until the first call.
    character->StartMoving(route, [this] {
      ++callbacks;
      callbackTime = engine().clock().exactTime;
    });
  }
  glm::vec3 Position() const { return character->transform().Position(); }
  Character* character;
  engine::Animator* animator;
  int callbacks = 0;
  double callbackTime = -1;
};

TEST(Character, ReachesAWaypointExactlyTheThresholdAway) {
  for (float beyond : {0.0f, 1e-6f}) {
    WalkFixture f(1.0 / 64);  // steps of exactly 3/64
    // One frame carries it 3/64 forward to exactly 0, without rounding because these are binary
    // fractions. That leaves 0.1 to go in the first round, which counts as arrived, and a
    // millionth more in the second, which does not.
    f.character->transform().SetPosition({0, 0, -3.0f / 64});
    f.Walk(f.Route({{0, 0, 0.1f + beyond}}));
    f.Frames(1);
    EXPECT_EQ(f.Position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(f.animator->GetBool("Fly Forward"), beyond > 0) << "arrived at 0.1 + " << beyond;
  }
}

TEST(Character, TurnsAtMostThreeSixtyDegreesASecondWhileItAlreadyMoves) {
  WalkFixture f;
  f.Walk(f.Route({{0, 0, -3}}));  // straight behind it
  glm::quat goal = engine::Yaw(180);
  f.Frames(1);
  EXPECT_NEAR(f.Position().z, -Character::MOVE_SPEED / 60, 1e-5f) << "moves in the frame it picks the leg";
  float previous = engine::AngleBetween(f.character->transform().Rotation(), goal);
  EXPECT_NEAR(previous, 180, 1e-3f) << "the turn starts in the next frame";
  // At 60 frames a second the limit is 6 degrees a frame, so 180 degrees take 30 frames. By then
  // it has covered about 1.55 of the 3 units, so no arrival disturbs the turn.
  for (int frame = 1; frame <= 30; ++frame) {
    f.Frames(1);
    float left = engine::AngleBetween(f.character->transform().Rotation(), goal);
    EXPECT_NEAR(previous - left, 6, 0.05f) << frame;
    previous = left;
  }
  EXPECT_LT(previous, 0.05f) << "half a second for half a turn";
  // One more frame shows that the turn stops at the goal instead of swinging past it.
  f.Frames(1);
  EXPECT_LT(engine::AngleBetween(f.character->transform().Rotation(), goal), 0.05f);
}

TEST(Character, ClimbsToWaypointsAtOtherHeightsTurningOnlyItsYaw) {
  WalkFixture f;
  f.Walk(f.Route({{3, 2, 0}}));
  // 40 frames at 3 units a second cover 2 of the roughly 3.6 units, which puts it near y = 1.1.
  // The 90 degree turn needs 15 frames, so the yaw has settled by then.
  f.Frames(40);
  EXPECT_GT(f.Position().y, 0.5f);
  glm::vec3 euler = f.character->transform().EulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.z, 0, 1e-3f);
  EXPECT_NEAR(euler.y, 90, 0.5f);
}

TEST(Character, StaresAtItsTargetUntilToldToStop) {
  WalkFixture f;
  GameObject& piece = f.engine().scene().CreateObject("Piece");
  piece.transform().SetPosition({5, 0, 0});
  f.character->StaringAt(&piece);
  f.Frames(5);
  glm::quat turning = f.character->transform().Rotation();
  // The piece lies at yaw 90 and five frames turn 30 degrees towards it, so the stare is stopped
  // midway with turning still left to do.
  EXPECT_NEAR(engine::AngleBetween(turning, engine::Yaw(0)), 30, 0.1f);
  f.character->StopStaring();
  f.Frames(5);
  EXPECT_EQ(f.character->transform().Rotation(), turning);
  EXPECT_EQ(f.Position(), glm::vec3(0)) << "staring never walks";
}

TEST(Character, FinishCallsBackOneAndAQuarterSecondsAfterTheLastArrivalWhileTheRingGrows) {
  WalkFixture f(0.02);
  GameObject& cameraObject = f.engine().scene().CreateObject("Main Camera");
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.transform().SetPosition({-10, 10, 0.3f});
  GameObject& ring = *f.character->ringExplosion;
  ASSERT_FALSE(ring.ActiveSelf());

  f.Walk(f.Route({{0.3f, 0, 0}, {0.3f, 0, 0.3f}}));
  EXPECT_TRUE(f.animator->GetBool("Fly Forward"));
  double arrival = -1;
  double spellTime = -1;
  double uncurled = -1;
  std::vector<float> ringScales;
  // Six seconds leave room for the walk, the waits and the growth of the ring. The times that
  // start at -1 are set once, in the first frame that shows their event.
  while (f.engine().clock().exactTime < 6) {
    f.Frames(1);
    if (arrival < 0 && !f.animator->GetBool("Fly Forward")) {
      arrival = f.engine().clock().exactTime;
      EXPECT_TRUE(f.animator->GetBool("Defend"));
    }
    if (spellTime < 0 && f.animator->IsTriggerSet("Spell Cast")) spellTime = f.engine().clock().exactTime;
    float s = ring.transform().localScale.x;
    // Equal sizes in a row are stored once, so the list counts growth steps rather than frames.
    if (ring.ActiveSelf() && (ringScales.empty() || ringScales.back() != s)) ringScales.push_back(s);
    if (uncurled < 0 && arrival > 0 && !f.animator->GetBool("Defend")) uncurled = f.engine().clock().exactTime;
  }
  ASSERT_GT(arrival, 0);
  // Arrival counts from 0.1 away, so the character may stop that far short of the waypoint.
  EXPECT_NEAR(f.Position().z, 0.3f, 0.11f);
  EXPECT_EQ(f.callbacks, 1);
  EXPECT_GE(spellTime - arrival, 1 - 1e-6);
  EXPECT_LT(spellTime - arrival, 1 + 0.02 + 1e-6);
  EXPECT_GE(f.callbackTime - arrival, 1.2 - 1e-6);
  EXPECT_LT(f.callbackTime - arrival, 1.2 + 0.04 + 1e-6);
  EXPECT_GE(uncurled - f.callbackTime, 0.5 - 1e-6) << "curled for half a second after the callback";
  EXPECT_LT(uncurled - f.callbackTime, 0.5 + 0.02 + 1e-6);

  // Growing from 0.75 to 30 covers 29.25, which over the 117 gaps between 118 sizes is 0.25 a
  // step.
  ASSERT_EQ(ringScales.size(), 118u);
  EXPECT_EQ(ringScales.front(), 0.75f);
  EXPECT_EQ(ringScales.back(), 30.0f);
  // The alpha loses 0.05 a step and is not clamped at zero: 1 - 5.9 leaves -4.9.
  EXPECT_NEAR(ring.GetComponent<engine::SpriteRenderer>()->color.a, 1 - 118 * 0.05f, 1e-3f);
  EXPECT_TRUE(ring.ActiveSelf());

  // Facing the camera, level.
  EXPECT_NEAR(f.character->transform().EulerAngles().y, 270, 2);
}

TEST(Character, LongFramesNeverCarryItPastAWaypoint) {
  WalkFixture f(0.25);  // a step of 0.75, far beyond twice the threshold
  f.Walk(f.Route({{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0.5f, 0, 2}}));
  int frames = 0;
  // A character that jumped back and forth over a waypoint would never call back; the cap ends the
  // loop in that case.
  while (f.callbacks == 0 && frames < 100) {
    f.Frames(1);
    ++frames;
  }
  EXPECT_EQ(f.callbacks, 1);
  EXPECT_LT(frames, 20);
  EXPECT_NEAR(glm::distance(f.Position(), glm::vec3(0.5f, 0, 2)), 0, 1e-5f);
}

TEST(Character, EmptyRouteFinishesAtOnceSoTheLevelCanBeLeft) {
  WalkFixture f(0.02);
  f.Walk(f.Route({}));  // the search's [end] alone: nothing left after clean-up
  EXPECT_FALSE(f.animator->GetBool("Fly Forward"));
  EXPECT_TRUE(f.animator->GetBool("Defend"));
  // 1.3 seconds cover the 1.2 second wait and the two frames of slack it may take.
  f.Seconds(1.3);
  EXPECT_EQ(f.callbacks, 1);
  EXPECT_EQ(f.Position(), glm::vec3(0));
}

TEST(Character, CleanUpCollapsesNearTwinsToTheFirstAndDropsTheStart) {
  WalkFixture f;
  auto points = [&](std::initializer_list<float> zs) {
    std::vector<Waypoint*> route;
    for (float z : zs) route.push_back(f.Point({0, 0, z}, std::to_string(z)));
    return route;
  };
  struct Case {
    std::vector<Waypoint*> route;
    std::vector<std::size_t> kept;  // indices into route
  };
  // The start counts as the first kept point but is left out of the result. For 0, 0.05, 0.1, 0.14
  // and 2, the point 0.05 is too near 0 and 0.14 too near 0.1, so 0, 0.1 and 2 stay; without the
  // start that is indices 2 and 4.
  std::vector<Case> cases;
  cases.push_back({points({0, 0.1f}), {1}});                          // exactly 0.1 apart: both kept
  cases.push_back({points({0, 0.0999f}), {}});                        // closer: the second goes
  cases.push_back({points({0, 0.05f, 0.1f, 0.14f, 2}), {2, 4}});      // compared with the last kept
  cases.push_back({points({0, 1, 1, 1.05f, 2, 2}), {1, 4}});          // joint twins
  cases.push_back({{}, {}});
  for (const Case& c : cases) {
    std::vector<Waypoint*> expected;
    for (std::size_t i : c.kept) expected.push_back(c.route[i]);
    // Pointers are compared, so of two twins in the same place the first must be the one that
    // survives.
    EXPECT_EQ(CharacterTestAccess::Clean(*f.character, c.route), expected);
  }
}

// Small while it waits, full size from its first take-off on, landing and curling included.
TEST(CharacterMotion, WaitsSmallAndGrowsToFullSizeOnceItTakesOff) {
  WalkFixture f;
  GameObject& model = *f.character->gameObject().FindChild("Model");
  f.Seconds(1);
  EXPECT_NEAR(model.transform().localScale.x, CharacterMotion::RESTING_SIZE, 1e-5f);
  f.animator->SetBool("Fly Forward", true);
  // After half of 1 / WAKE_RATE it must be part grown; the full 1 / WAKE_RATE that follows is more
  // than enough to finish.
  f.Seconds(0.5 / CharacterMotion::WAKE_RATE);
  const float halfway = model.transform().localScale.x;
  EXPECT_GT(halfway, CharacterMotion::RESTING_SIZE);
  EXPECT_LT(halfway, 1.0f);
  f.Seconds(1 / CharacterMotion::WAKE_RATE);
  EXPECT_NEAR(model.transform().localScale.x, 1, 1e-5f);
  f.animator->SetBool("Fly Forward", false);
  f.Seconds(1);
  EXPECT_NEAR(model.transform().localScale.x, 1, 1e-5f);
}

TEST(CharacterMotion, BobsWhileFlyingCurlsWhileDefendingAndSpinsOnceForASpell) {
  WalkFixture f;
  GameObject& model = *f.character->gameObject().FindChild("Model");
  glm::vec3 rest = model.transform().localPosition;
  f.animator->SetBool("Fly Forward", true);
  float lowest = 100, highest = -100;
  for (int i = 0; i < 60; ++i) {
    f.Frames(1);
    lowest = std::min(lowest, model.transform().localPosition.y);
    highest = std::max(highest, model.transform().localPosition.y);
  }
  EXPECT_NEAR(highest - rest.y, CharacterMotion::BOB_HEIGHT, 0.01f);
  EXPECT_NEAR(rest.y - lowest, CharacterMotion::BOB_HEIGHT, 0.01f);
  f.animator->SetBool("Fly Forward", false);
  f.Frames(1);
  // The comparison is exact: landing puts the model back at rest within one frame, wherever the
  // bob had taken it.
  EXPECT_EQ(model.transform().localPosition, rest);

  f.animator->SetBool("Defend", true);
  f.Seconds(0.5);
  // The flight above has already brought the model to full size, so the squash is measured from 1
  // and not from the resting size.
  EXPECT_NEAR(model.transform().localScale.y, 1 - CharacterMotion::CURL_SQUASH, 1e-4f);
  f.animator->SetBool("Defend", false);
  f.Seconds(0.5);
  EXPECT_NEAR(model.transform().localScale.y, 1, 1e-4f);

  f.animator->SetTrigger("Spell Cast");
  f.Frames(1);
  // The trigger is used up in the frame that starts the spin, so one cast gives one spin.
  EXPECT_FALSE(f.animator->IsTriggerSet("Spell Cast"));
  EXPECT_GT(engine::AngleBetween(model.transform().localRotation, glm::quat(1, 0, 0, 0)), 1);
  f.Seconds(CharacterMotion::SPELL_TIME);
  EXPECT_LT(engine::AngleBetween(model.transform().localRotation, glm::quat(1, 0, 0, 0)), 0.01f);
}

}  // namespace
