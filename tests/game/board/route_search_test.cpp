/*
 * Checks the waypoint list that RouteSearch::Between returns for two bases, first on roads built
 * from kit pieces and then on small graphs linked by hand. On the built roads a frame must run
 * before the search, because the links across joints come from overlaps; the result then goes
 * through a Character's clean-up, which drops the first entry and the doubled joints. A search
 * leaves its labels on the waypoints, so each test works in a scene of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/base_path.h"
#include "game/board/character_test_access.h"
#include "game/board/connector.h"
#include "game/board/piece_kit.h"
#include "game/board/route_search.h"
#include "game/board/waypoint.h"
#include "support/game_fixture.h"

namespace {

using engine::GameObject;

std::vector<std::string> Names(const std::vector<Waypoint*>& route) {
  std::vector<std::string> names;
  for (Waypoint* w : route) {
    // Climbs two parents, past the node that groups the waypoints, to reach the piece's name.
    // Points made by GraphFixture have no such parents, so Plain names them instead.
    names.push_back(w->gameObject().Parent()->Parent()->name + "/" + w->gameObject().name);
  }
  return names;
}

struct RouteFixture : GameFixture {
  std::vector<Waypoint*> Route(GameObject& start, GameObject& end) { return RouteSearch::Between(start, end); }
  // Pieces are renamed after their cell so the route reads as a walk over the board.
  GameObject& Piece(const engine::Template& t, glm::vec3 at, float yaw, const std::string& name) {
    GameObject& piece = Lay(t, at, yaw);
    piece.name = name;
    return piece;
  }
};

// Real bases and pieces: start -> two straights -> end, up the column x = -1.5.
TEST(Route, StraightChainHoldsEveryJointTwiceUntilCleanedUp) {
  RouteFixture f;
  GameObject& start = f.Spawn(f.kit.base[0], {-3, 0, -6});  // feeds (-1.5, -4.5) from the south
  start.name = "start";
  GameObject& a = f.Piece(f.kit.straight, {-1.5f, 0, -4.5f}, 0, "a");
  GameObject& b = f.Piece(f.kit.straight, {-1.5f, 0, -1.5f}, 180, "b");
  GameObject& end = f.Spawn(f.kit.base[1], {0, 0, 0}, 180);  // feeds (-1.5, -1.5) from the north
  end.name = "end";
  f.Frames(1);

  // Connectors linked exactly at the three joints.
  auto linkedOwners = [](GameObject& piece) {
    std::vector<std::string> owners;
    for (Connector* c : piece.GetComponentsInChildren<Connector>()) {
      for (const auto& k : c->connectedTo) owners.push_back(k->owner->name);
    }
    return owners;
  };
  EXPECT_EQ(linkedOwners(start), std::vector<std::string>{"a"});
  // The order counts: connectors come in the kit's order, north end before south, so b to the
  // north precedes start.
  EXPECT_EQ(linkedOwners(a), (std::vector<std::string>{"b", "start"}));
  EXPECT_EQ(linkedOwners(b), (std::vector<std::string>{"a", "end"})) << "b's own north end faces a";
  EXPECT_EQ(linkedOwners(end), std::vector<std::string>{"b"});

  std::vector<Waypoint*> route = f.Route(start, end);
  // Four centres and three joints with two waypoints each make ten entries.
  EXPECT_EQ(Names(route), (std::vector<std::string>{"start/Waypoint Center", "start/Waypoint Exit", "a/Waypoint S",
                                                    "a/Waypoint Center", "a/Waypoint N", "b/Waypoint N",
                                                    "b/Waypoint Center", "b/Waypoint S", "end/Waypoint Exit",
                                                    "end/Waypoint Center"}))
      << "waypoints are named by their side at yaw 0: b is turned half round";
  // Each waypoint must list the next one, so the links are checked in the direction of the walk.
  for (std::size_t i = 1; i < route.size(); ++i) {
    bool listed = false;
    for (const auto& w : route[i - 1]->connectedTo) listed = listed || w.Get() == route[i];
    EXPECT_TRUE(listed) << i;
  }

  Character& walker = f.engine().scene().CreateObject("Character").AddComponent<Character>();
  // Ten entries become six: the start centre goes, and so does the second waypoint of each of the
  // three joints.
  EXPECT_EQ(Names(CharacterTestAccess::Clean(walker, route)),
            (std::vector<std::string>{"start/Waypoint Exit", "a/Waypoint Center", "a/Waypoint N", "b/Waypoint Center",
                                      "b/Waypoint S", "end/Waypoint Center"}))
      << "each joint once, as its first twin; the start centre dropped";

  // Searching again finds the start already labeled: the route is the end alone.
  EXPECT_EQ(f.Route(start, end), std::vector<Waypoint*>{end.GetComponent<BasePath>()->centerWaypoint.Get()});
}

TEST(Route, BentChainTurnsThroughCorners) {
  RouteFixture f;
  GameObject& start = f.Spawn(f.kit.base[2], {-3, 0, -6});
  start.name = "start";
  // Waypoints keep the side names of yaw 0: c1's N and E face east and south once turned.
  f.Piece(f.kit.corner, {-1.5f, 0, -4.5f}, 90, "c1");    // open south and east
  f.Piece(f.kit.straight, {1.5f, 0, -4.5f}, 90, "s1");   // west and east
  f.Piece(f.kit.corner, {4.5f, 0, -4.5f}, 270, "c2");    // west and north
  f.Piece(f.kit.straight, {4.5f, 0, -1.5f}, 0, "s2");    // south and north
  GameObject& end = f.Spawn(f.kit.base[0], {6, 0, 0}, 180);  // feeds (4.5, -1.5) from the north
  end.name = "end";
  // Lies north of c1, which is open only to the south and east, so its south end meets a closed
  // side.
  f.Piece(f.kit.cross, {-1.5f, 0, -1.5f}, 0, "stray");   // touches nothing open on the road
  f.Frames(1);

  Character& walker = f.engine().scene().CreateObject("Character").AddComponent<Character>();
  // Six centres and five joints make 16 entries; less the start centre and five twins, 10 remain.
  // At yaw 270 the east end of c2 faces north, which is why the road leaves it through E.
  EXPECT_EQ(Names(CharacterTestAccess::Clean(walker, f.Route(start, end))),
            (std::vector<std::string>{"start/Waypoint Exit", "c1/Waypoint Center", "c1/Waypoint N",
                                      "s1/Waypoint Center", "s1/Waypoint N", "c2/Waypoint Center",
                                      "c2/Waypoint E", "s2/Waypoint Center", "s2/Waypoint N", "end/Waypoint Center"}));
}

TEST(Route, GapLeavesOnlyTheEnd) {
  RouteFixture f;
  GameObject& start = f.Spawn(f.kit.base[0], {-3, 0, -6});
  f.Lay(f.kit.straight, {-1.5f, 0, -4.5f});
  GameObject& end = f.Spawn(f.kit.base[0], {0, 0, 3}, 180);  // one cell short
  f.Frames(1);
  std::vector<Waypoint*> route = f.Route(start, end);
  // An end that cannot be reached still yields one entry, itself, so a route that is not empty
  // does not prove there is a road.
  ASSERT_EQ(route.size(), 1u);
  EXPECT_EQ(route[0], end.GetComponent<BasePath>()->centerWaypoint.Get());
  Character& walker = f.engine().scene().CreateObject("Character").AddComponent<Character>();
  // The clean-up drops the first entry, here the end itself, so a missing road shows as an empty
  // result.
  EXPECT_TRUE(CharacterTestAccess::Clean(walker, route).empty());
}

// Hand-made graphs: the search order and parent rules, without physics.
struct GraphFixture : RouteFixture {
  Waypoint& Point(const std::string& name) {
    GameObject& o = engine().scene().CreateObject(name);
    return o.AddComponent<Waypoint>();
  }
  GameObject& BaseAt(Waypoint& centre) {
    GameObject& o = engine().scene().CreateObject("base");
    // The centre waypoint is all that Between needs from a base, so nothing else is set up.
    o.AddComponent<BasePath>().centerWaypoint = &centre;
    return o;
  }
  static void Links(Waypoint& from, std::initializer_list<Waypoint*> to) {
    // Links run one way only, and their order matters because the search takes the last listed
    // first.
    for (Waypoint* w : to) from.connectedTo.emplace_back(w);
  }
  static std::vector<std::string> Plain(const std::vector<Waypoint*>& route) {
    std::vector<std::string> names;
    for (Waypoint* w : route) names.push_back(w->gameObject().name);
    return names;
  }
};

TEST(Route, FollowsTheLastListedLinkFirstEvenWhenLonger) {
  GraphFixture f;
  Waypoint &s = f.Point("s"), &e = f.Point("e"), &x = f.Point("x"), &y = f.Point("y");
  GraphFixture::Links(s, {&e, &x});  // e directly, but x is listed last
  GraphFixture::Links(x, {&y});
  GraphFixture::Links(y, {&e});
  // The search works like a stack: s lists e and then x, so x is expanded first, then y, whose
  // link to e makes y the parent in place of s. Reading back from e gives y, x, s.
  EXPECT_EQ(GraphFixture::Plain(f.Route(f.BaseAt(s), f.BaseAt(e))), (std::vector<std::string>{"s", "x", "y", "e"}));
}

TEST(Route, DeadEndsStayOutAndTheLatestExpansionBecomesTheParent) {
  GraphFixture f;
  Waypoint &s = f.Point("s"), &a = f.Point("a"), &b = f.Point("b"), &dead = f.Point("dead"), &e = f.Point("e");
  GraphFixture::Links(s, {&a, &b});  // b expanded first
  GraphFixture::Links(b, {&a, &dead});  // then dead, which leads nowhere new
  // The only link leads back to b, already labeled, so the search drops this branch and turns to
  // a.
  GraphFixture::Links(dead, {&b});
  GraphFixture::Links(a, {&e});
  // Parents read back from e are a, b and s; dead is nobody's parent and so stays off the route.
  EXPECT_EQ(GraphFixture::Plain(f.Route(f.BaseAt(s), f.BaseAt(e))), (std::vector<std::string>{"s", "b", "a", "e"}))
      << "a was listed by s first, then by b: b is its parent";
  EXPECT_TRUE(dead.labeled) << "a dead end visited stays labeled";
  EXPECT_FALSE(e.labeled) << "the end is never expanded";
}

}  // namespace
