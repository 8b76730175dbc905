/*
 * Checks the one-line text a Waypoint gives for inspection, and the links that Waypoints keep
 * while their trigger colliders overlap. The link test lets a frame report the overlap, then calls
 * the enter handler by hand to get a duplicate.
 */
#include <gtest/gtest.h>

#include "game/board/waypoint.h"
#include "support/game_fixture.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;

TEST(Waypoint, InspectWritesNameAndPositionWithOneDecimal) {
  GameFixture f;
  GameObject& o = f.engine().scene().CreateObject("Waypoint N");
  o.transform().SetPosition({1.5f, 0, -3.04f});
  Waypoint& w = o.AddComponent<Waypoint>();
  EXPECT_EQ(w.Inspect(), "Waypoint N @ (1.5, 0.0, -3.0)");
  // -0.25 is an exact tie at one decimal and must print as -0.2, while 12.36 rounds up to 12.4.
  o.transform().SetPosition({-0.25f, 12.36f, 7});
  EXPECT_EQ(w.Inspect(), "Waypoint N @ (-0.2, 12.4, 7.0)");
}

TEST(Waypoint, OverlapsLinkBothWaysAndEndsRemoveOneEntry) {
  GameFixture f;
  auto make = [&](const char* name, glm::vec3 at) -> Waypoint& {
    GameObject& o = f.engine().scene().CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<engine::SphereCollider>().isTrigger = true;
    return o.AddComponent<Waypoint>();
  };
  Waypoint& a = make("a", {0, 0, 0});
  Waypoint& b = make("b", {0.2f, 0, 0});
  // Has a trigger but no Waypoint, so the sizes of 1 below would also expose a link made to it.
  GameObject& plain = f.engine().scene().CreateObject("plain");
  plain.AddComponent<engine::SphereCollider>().isTrigger = true;
  f.Frames(1);
  ASSERT_EQ(a.connectedTo.size(), 1u);
  EXPECT_EQ(a.connectedTo[0].Get(), &b);
  ASSERT_EQ(b.connectedTo.size(), 1u);
  EXPECT_EQ(b.connectedTo[0].Get(), &a);

  a.OnTriggerEnter(*b.GetComponent<engine::Collider>());  // reported twice: held twice
  EXPECT_EQ(a.connectedTo.size(), 2u);
  b.transform().SetPosition({5, 0, 0});
  f.Frames(1);
  EXPECT_EQ(a.connectedTo.size(), 1u) << "one end removes one entry";
  EXPECT_TRUE(b.connectedTo.empty());
}

}  // namespace
