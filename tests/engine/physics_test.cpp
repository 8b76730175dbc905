/*
 * Drives trigger reports and raycasts through a real Engine. A test places objects with colliders,
 * calls Tick to run a step, and compares the journal with the exact reports expected, order
 * included. The components on each object write into one journal owned by the fixture and keep a
 * contact list that must end up matching on both sides. Later tests cast rays, and then let hooks
 * destroy, deactivate or move objects while reports are being told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"

namespace {

using engine::Collider;
using engine::Engine;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using Log = std::vector<std::string>;

// Journals every report as "<self>+<other>" (begin) or "<self>-<other>" (end).
class TriggerLog : public engine::Component {
 public:
  // Keeps a reference, so the log has to outlive each component that writes to it.
  explicit TriggerLog(Log& log) : log_(log) {}
  std::string_view TypeName() const override { return "TriggerLog"; }
  void OnTriggerEnter(Collider& other) override { log_.push_back(gameObject().name + "+" + other.gameObject().name); }
  void OnTriggerExit(Collider& other) override { log_.push_back(gameObject().name + "-" + other.gameObject().name); }

 private:
  Log& log_;
};

// Keeps the colliders it touches the way the game's connectors do: append on a begin,
// remove the first match on an end.
class Touching : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Touching"; }
  // Appends without looking for duplicates: an object with two colliders on one trigger gets the
  // same collider listed twice.
  void OnTriggerEnter(Collider& other) override { colliders.emplace_back(other); }
  void OnTriggerExit(Collider& other) override {
    // Removes one entry per end, so a collider listed twice stays listed until its second end
    // arrives.
    auto it = std::find(colliders.begin(), colliders.end(), Ref<Collider>(other));
    if (it != colliders.end()) colliders.erase(it);
  }
  std::vector<Ref<Collider>> colliders;
};

// Runs a test's own reaction to reports.
class Reaction : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Reaction"; }
  void OnTriggerEnter(Collider& other) override {
    // Calling an empty std::function throws, so a test may set one hook and leave the other unset.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    if (onExit) onExit(other);
  }
  std::function<void(Collider&)> onEnter;
  std::function<void(Collider&)> onExit;
};

// Describes one collider and its placement. The defaults give a unit box at the origin, or a ball
// of the same half width, so a test names just what differs. Designated initialisers must follow
// the order of the fields here, so reordering them breaks the tests' initialisers.
struct Shape {
  bool sphere = false;
  glm::vec3 position{0};
  glm::vec3 size{1, 1, 1};  // box
  float radius = 0.5f;      // sphere
  glm::vec3 euler{0};
  glm::vec3 center{0};
};

class PhysicsTest : public ::testing::Test {
 protected:
  Scene& scene() { return e->scene(); }
  // The assignment destroys the old engine, whose teardown may still write to the log, so the log
  // is cleared after it and not before.
  void Fresh() {
    e = std::make_unique<Engine>();
    log.clear();
  }

  // An object with a journal, a contact list and one collider; placement is local.
  GameObject& Make(const std::string& name, const Shape& s, bool trigger, GameObject* parent = nullptr) {
    GameObject& o = scene().CreateObject(name, parent);
    o.transform().localPosition = s.position;
    o.transform().SetLocalEulerAngles(s.euler);
    // Component order matters to the hook tests: a Reaction added after Make runs behind the
    // journal and the contact list, so both have noted a begin before the reaction acts on it.
    o.AddComponent<TriggerLog>(log);
    o.AddComponent<Touching>();
    AddCollider(o, s, trigger);
    return o;
  }
  // Reads the collider's own fields and leaves position and euler to Make. A sphere ignores size
  // and a box ignores radius. Static and separate from Make so that a test can give an object a
  // second collider, or add colliders in an order of its own.
  static Collider& AddCollider(GameObject& o, const Shape& s, bool trigger) {
    Collider* c;
    if (s.sphere) {
      auto& sphere = o.AddComponent<engine::SphereCollider>();
      sphere.radius = s.radius;
      c = &sphere;
    } else {
      auto& box = o.AddComponent<engine::BoxCollider>();
      box.size = s.size;
      c = &box;
    }
    c->isTrigger = trigger;
    c->center = s.center;
    return *c;
  }
  GameObject& BoxAt(const std::string& name, glm::vec3 position, bool trigger, GameObject* parent = nullptr) {
    return Make(name, {.position = position}, trigger, parent);
  }
  // The reference points into the component, so it must not be used once the object is destroyed.
  static const std::vector<Ref<Collider>>& TouchedBy(const GameObject& o) {
    return o.GetComponent<Touching>()->colliders;
  }
  // Hands over the journal and leaves it empty, so each check covers just the reports since the
  // previous one.
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }

  Log log;  // outlives the engine, whose teardown may still report
  // Members are destroyed in reverse order of declaration, so the engine has to stay below the
  // log.
  std::unique_ptr<Engine> e = std::make_unique<Engine>();
};

// A mover crossing a thin wall, checked frame by frame against the overlap computed by hand.
TEST_F(PhysicsTest, FastMoverThroughThinTriggerBeginsOnceAndEndsOnceOnBothSides) {
  // The mover takes the opposite role to the wall, so one side of the pair is a trigger in each
  // case.
  struct Case {
    const char* name;
    bool moverIsSphere;
    bool wallIsTrigger;
  };
  for (const Case& c :
       {Case{"sphere through trigger wall", true, true}, Case{"trigger sphere through wall", true, false},
        Case{"box through trigger wall", false, true}, Case{"trigger box through wall", false, false}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    GameObject& wall = Make("Wall", {.size = {0.1f, 2, 4}}, c.wallIsTrigger);
    GameObject& mover = Make("Mover", {.sphere = c.moverIsSphere}, !c.wallIsTrigger);
    // Half the wall's thickness plus the mover's half width.
    const float reach = 0.05f + 0.5f;
    bool wasInside = false;
    int framesInside = 0;
    // The step of 0.45 is longer than the wall is thick. The positions near the wall are -0.75,
    // -0.3, 0.15 and 0.6; with a reach of 0.55 the middle two are inside, hence the two frames
    // expected below.
    for (float x = -3; x < 3; x += 0.45f) {
      mover.transform().SetPosition({x, 0, 0});
      e->Tick();
      bool inside = std::abs(x) < reach;
      framesInside += inside;
      Log expected;
      // Wall comes first because its collider was created first, whichever side is the trigger.
      if (inside && !wasInside) expected = {"Wall+Mover", "Mover+Wall"};
      if (!inside && wasInside) expected = {"Wall-Mover", "Mover-Wall"};
      // Compared on every frame, also when nothing is expected, so a begin repeated while the
      // mover stays inside would fail here.
      EXPECT_EQ(Take(), expected) << "x = " << x;
      wasInside = inside;
    }
    EXPECT_EQ(framesInside, 2) << "the mover spends two frames inside";
    EXPECT_TRUE(TouchedBy(wall).empty());
    EXPECT_TRUE(TouchedBy(mover).empty());
  }
}

TEST_F(PhysicsTest, SolidPairsReportNothingUntilOneIsATrigger) {
  GameObject& a = BoxAt("A", {0, 0, 0}, false);
  BoxAt("B", {0.5f, 0, 0}, false);
  Make("C", {.sphere = true, .position = {0, 0, 0.5f}}, false);
  e->Tick();
  e->Tick();
  EXPECT_TRUE(log.empty());
  // The boxes and the ball do intersect; a pair without a trigger is not even counted.
  EXPECT_EQ(e->physics().OverlapCount(), 0u);

  // Nothing moves here: changing the flag is enough to begin A's two overlaps at the next step. B
  // and C still intersect each other, but both are solid and stay silent.
  a.GetComponent<engine::BoxCollider>()->isTrigger = true;
  e->Tick();
  EXPECT_EQ(Take(), (Log{"A+B", "B+A", "A+C", "C+A"}));
}

TEST_F(PhysicsTest, TwoCollidersOfOneObjectOnOneTriggerAreTwoPairs) {
  GameObject& gate = Make("Gate", {.size = {2, 2, 2}}, true);
  // The two boxes span x from -0.55 to -0.05 and from 0.05 to 0.55, so they are apart from each
  // other and both within the gate, which spans -1 to 1.
  GameObject& pair = Make("Pair", {.size = {0.5f, 0.5f, 0.5f}, .center = {-0.3f, 0, 0}}, false);
  AddCollider(pair, {.size = {0.5f, 0.5f, 0.5f}, .center = {0.3f, 0, 0}}, false);
  e->Tick();
  // The journal names objects and not colliders, so the two pairs read alike. The contact lists
  // below tell them apart.
  EXPECT_EQ(Take(), (Log{"Gate+Pair", "Pair+Gate", "Gate+Pair", "Pair+Gate"}));
  ASSERT_EQ(TouchedBy(gate).size(), 2u);
  EXPECT_NE(TouchedBy(gate)[0].Get(), TouchedBy(gate)[1].Get()) << "one entry per collider of Pair";
  ASSERT_EQ(TouchedBy(pair).size(), 2u);
  EXPECT_EQ(TouchedBy(pair)[0].Get(), TouchedBy(pair)[1].Get()) << "Gate twice";

  // One move takes both colliders out, and each pair must get its own end.
  pair.transform().SetPosition({5, 0, 0});
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Gate-Pair", "Pair-Gate", "Gate-Pair", "Pair-Gate"}));
  EXPECT_TRUE(TouchedBy(gate).empty());
  EXPECT_TRUE(TouchedBy(pair).empty());
}

TEST_F(PhysicsTest, LeavingPhysicsEndsOverlapsAtOnceForBothSides) {
  // One way for a piece to drop out of physics, and the way back where there is one.
  struct Case {
    const char* name;
    std::function<void(GameObject& piece)> leave;
    std::function<void(GameObject& piece)> rejoin;  // empty when the piece is gone
  };
  const std::vector<Case> cases = {
      {"deactivate the object", [](GameObject& p) { p.SetActive(false); }, [](GameObject& p) { p.SetActive(true); }},
      {"deactivate an ancestor", [](GameObject& p) { p.Parent()->SetActive(false); },
       [](GameObject& p) { p.Parent()->SetActive(true); }},
      {"disable the collider", [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject& p) { p.GetComponent<Collider>()->SetEnabled(true); }},
      {"move under an inactive parent",
       [](GameObject& p) {
         // The new parent is already inactive when the piece moves under it, so the reparenting
         // alone takes the piece out. The rejoin step then finds this object through Parent().
         GameObject& hidden = p.scene().CreateObject("Hidden");
         hidden.SetActive(false);
         p.SetParent(&hidden);
       },
       [](GameObject& p) { p.Parent()->SetActive(true); }},
      {"destroy the object", [](GameObject& p) { p.scene().Destroy(p); }, nullptr},
      {"destroy an ancestor", [](GameObject& p) { p.scene().Destroy(*p.Parent()); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    GameObject& gate = BoxAt("Gate", {0, 0, 0}, true);
    // Sits at the origin without turn or scale, so the piece's local position is also its world
    // position. It gives the ancestor cases something to act on.
    GameObject& holder = scene().CreateObject("Holder");
    GameObject& piece = BoxAt("Piece", {0.5f, 0, 0}, false, &holder);
    e->Tick();
    ASSERT_EQ(Take(), (Log{"Gate+Piece", "Piece+Gate"}));

    // No Tick runs between this call and the check, so the ends have to be told from within the
    // call itself.
    c.leave(piece);
    if (c.rejoin) {
      EXPECT_EQ(Take(), (Log{"Gate-Piece", "Piece-Gate"}));
      // The piece is read in this branch alone, because in the destroy cases the reference must
      // not be used any more.
      EXPECT_TRUE(TouchedBy(piece).empty());
    } else {
      EXPECT_EQ(Take(), (Log{"Gate-Piece"})) << "a destroyed side hears nothing";
    }
    EXPECT_TRUE(TouchedBy(gate).empty());
    // The following steps must not tell the same end a second time, nor begin the overlap again.
    e->Tick();
    e->Tick();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(e->physics().OverlapCount(), 0u);

    if (c.rejoin) {
      // The piece never moved, so returning begins the overlap afresh, with both sides told.
      c.rejoin(piece);
      e->Tick();
      EXPECT_EQ(Take(), (Log{"Gate+Piece", "Piece+Gate"}));
    }
  }
}

TEST_F(PhysicsTest, SceneUnloadTellsSurvivorsButNotTheOutgoingObjectsAboutEachOther) {
  e->RegisterScene("One", [this](Scene& s) {
    // Piece and Keeper both reach into the gate from opposite sides. They are solid and merely
    // touch each other at x = 0, so they make no pair of their own.
    BoxAt("Gate", {0, 0, 0}, true);
    BoxAt("Piece", {0.5f, 0, 0}, false);
    s.KeepAcrossLoads(BoxAt("Keeper", {-0.5f, 0, 0}, false));
  });
  e->RegisterScene("Two", [](Scene&) {});
  e->LoadScene("One");
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Gate+Piece", "Piece+Gate", "Gate+Keeper", "Keeper+Gate"}));
  e->LoadScene("Two");
  e->Tick();
  // Gate and Piece leave together and hear nothing, about each other or about Keeper. Keeper
  // stays, so it alone is told, and its list ends up empty.
  EXPECT_EQ(Take(), (Log{"Keeper-Gate"}));
  EXPECT_TRUE(TouchedBy(*scene().Find("Keeper")).empty());
}

TEST_F(PhysicsTest, CollidersOfOneBodyNeverOverlapEachOther) {
  GameObject& piece = scene().CreateObject("Piece");
  piece.AddComponent<engine::Body>();
  // PartA is a trigger and intersects PartB, which would make a pair if they did not share the
  // body on Piece.
  GameObject& partA = BoxAt("PartA", {0, 0, 0}, true, &piece);
  GameObject& partB = BoxAt("PartB", {0.5f, 0, 0}, false, &piece);
  // A nested Body makes its subtree a body of its own.
  GameObject& inner = BoxAt("Inner", {0.25f, 0, 0}, true, &partB);
  // Inner stands at x = 0.75 in the world and spans 0.25 to 1.25, so it reaches into both parts.
  // With a Body of its own it pairs with each of them, although it is a child of PartB.
  inner.AddComponent<engine::Body>();
  GameObject& loose = BoxAt("Loose", {20, 0, 0}, false);

  // The answer is the object holding the nearest Body at or above the collider: Inner finds its
  // own before Piece's, and Loose, with none above it, gets null.
  EXPECT_EQ(partA.GetComponent<Collider>()->AttachedBody(), &piece);
  EXPECT_EQ(partB.GetComponent<Collider>()->AttachedBody(), &piece);
  EXPECT_EQ(inner.GetComponent<Collider>()->AttachedBody(), &inner);
  EXPECT_EQ(loose.GetComponent<Collider>()->AttachedBody(), nullptr);

  e->Tick();
  EXPECT_EQ(Take(), (Log{"PartA+Inner", "Inner+PartA", "PartB+Inner", "Inner+PartB"}));

  // Which body a collider belongs to follows the hierarchy as it changes.
  loose.SetParent(&piece, false);
  // Loose now spans -0.2 to 0.8 and meets PartA, PartB and Inner. PartA shares its body and PartB
  // is solid like Loose, so Inner is the one new partner.
  loose.transform().localPosition = {0.3f, 0, 0};
  EXPECT_EQ(loose.GetComponent<Collider>()->AttachedBody(), &piece);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Inner+Loose", "Loose+Inner"}));
  // With a body of its own Loose may pair with PartA. Its overlap with Inner carries on and is not
  // reported again.
  loose.AddComponent<engine::Body>();
  EXPECT_EQ(loose.GetComponent<Collider>()->AttachedBody(), &loose);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"PartA+Loose", "Loose+PartA"}));
}

// Two volumes, once with the first as the trigger and once with the second.
TEST_F(PhysicsTest, OverlapOfShapes) {
  // The expected result holds for both assignments of the trigger role.
  struct Case {
    const char* name;
    Shape a;
    Shape b;
    bool overlaps;
  };
  const Shape unitBall{.sphere = true};
  // Touching is not overlapping: unit boxes 1 apart stay silent, while 0.99 apart they report. A
  // unit box turned 45 degrees reaches sqrt(0.5), about 0.707, along x; with the other box's half
  // width of 0.5 the limit is about 1.207, so 1.2 overlaps and 1.25 does not. A ball at (0.9, 0.9)
  // is about 0.566 from the box corner at (0.5, 0.5), more than its radius of 0.5. The tall box
  // would reach z = 2 if its pitch counted; upright it ends at 0.5, short of the ball, which
  // starts at 1.25.
  const std::vector<Case> cases = {
      {"boxes touching at a face", {}, {.position = {1, 0, 0}}, false},
      {"boxes just overlapping", {}, {.position = {0.99f, 0, 0}}, true},
      {"boxes touching at a face in height", {}, {.position = {0, 1, 0}}, false},
      {"boxes overlapping in height", {}, {.position = {0, 0.9f, 0}}, true},
      {"quarter-turned boxes side by side on the grid",
       {.position = {0, 0, 1.5f}, .size = {3, 1, 3}, .euler = {0, 90, 0}},
       {.position = {0, 0, 4.5f}, .size = {3, 1, 3}, .euler = {0, 270, 0}},
       false},
      {"long quarter-turned boxes end to end",
       {.position = {0, 0, 0}, .size = {3, 1, 1}, .euler = {0, 90, 0}},
       {.position = {0, 0, 3}, .size = {3, 1, 1}, .euler = {0, 90, 0}},
       false},
      {"thin box misses a neighbour",
       {.size = {4, 1, 0.2f}},
       {.sphere = true, .position = {0, 0, 1.5f}, .radius = 0.25f},
       false},
      {"thin box turned a quarter reaches the neighbour",
       {.size = {4, 1, 0.2f}, .euler = {0, 90, 0}},
       {.sphere = true, .position = {0, 0, 1.5f}, .radius = 0.25f},
       true},
      // A positive yaw turns +z towards +x, so +x towards -z.
      {"thin box turned 45 degrees lies across the diagonal",
       {.size = {2, 1, 0.2f}, .euler = {0, 45, 0}},
       {.position = {0.6f, 0, 0.6f}, .size = {0.2f, 0.2f, 0.2f}},
       false},
      {"thin box turned -45 degrees lies along the diagonal",
       {.size = {2, 1, 0.2f}, .euler = {0, -45, 0}},
       {.position = {0.6f, 0, 0.6f}, .size = {0.2f, 0.2f, 0.2f}},
       true},
      {"turned box corner into a face", {.euler = {0, 45, 0}}, {.position = {1.2f, 0, 0}}, true},
      {"turned box corner short of a face (second box's axes separate)",
       {.euler = {0, 45, 0}},
       {.position = {1.25f, 0, 0}},
       false},
      {"face short of a turned box corner (first box's axes separate)",
       {},
       {.position = {1.25f, 0, 0}, .euler = {0, 45, 0}},
       false},
      {"pitch is ignored: a tall box stays upright",
       {.size = {1, 4, 1}, .euler = {90, 0, 0}},
       {.sphere = true, .position = {0, 0, 1.5f}, .radius = 0.25f},
       false},
      {"yaw survives a straight-down pitch",
       {.size = {4, 1, 0.2f}, .euler = {90, 90, 0}},
       {.sphere = true, .position = {0, 0, 1.5f}, .radius = 0.25f},
       true},
      {"centre offset turns with the object",
       {.size = {0.2f, 0.2f, 0.2f}, .euler = {0, 90, 0}, .center = {0, 0, 2}},
       {.sphere = true, .position = {2, 0, 0}, .radius = 0.2f},
       true},
      {"spheres touching", unitBall, {.sphere = true, .position = {1, 0, 0}}, false},
      {"spheres overlapping", unitBall, {.sphere = true, .position = {0.99f, 0, 0}}, true},
      {"sphere off a box corner", {}, {.sphere = true, .position = {0.9f, 0, 0.9f}}, false},
      {"sphere touching a box face", {}, {.sphere = true, .position = {1, 0, 0}}, false},
      {"sphere inside a big box", {.size = {5, 5, 5}}, {.sphere = true, .radius = 0.1f}, true},
      {"sphere beside a box", {}, {.sphere = true, .position = {1.1f, 0, 0}}, false},
      {"sphere reaches a box turned 45 degrees",
       {.euler = {0, 45, 0}},
       {.sphere = true, .position = {1.1f, 0, 0}},
       true},
  };
  for (const Case& c : cases) {
    for (bool firstIsTrigger : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (firstIsTrigger ? ", first is the trigger" : ", second is the trigger"));
      // Colliders left from the previous run would pair up with the new ones, so each run gets its
      // own engine.
      Fresh();
      Make("A", c.a, firstIsTrigger);
      Make("B", c.b, !firstIsTrigger);
      e->Tick();
      EXPECT_EQ(e->physics().OverlapCount(), c.overlaps ? 1u : 0u);
      // A is made first and so is named first, also when B is the trigger.
      EXPECT_EQ(Take(), (c.overlaps ? Log{"A+B", "B+A"} : Log{}));
    }
  }
}

TEST_F(PhysicsTest, WorldPlacementFollowsParentTurnAndScale) {
  GameObject& parent = scene().CreateObject("Parent");
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().localScale = {2, 2, 2};
  // Local x becomes world -z and its length doubles: the rail spans z in [-2, 2].
  Make("Rail", {.size = {2, 0.5f, 0.1f}}, true, &parent);
  // The ball lies between z = -1.9 and -1.7. It is reached only if both the parent's turn and its
  // scale apply: unscaled, the rail would end at z = -1.
  GameObject& ball = Make("Ball", {.sphere = true, .position = {0, 0, -1.8f}, .radius = 0.1f}, false);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Rail+Ball", "Ball+Rail"}));

  // A sphere scales by its largest axis: radius 0.5 from z = -2.5 only touches the rail's end.
  ball.transform().localPosition = {0, 0, -2.5f};
  ball.transform().localScale = {1, 5, 1};
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Rail-Ball", "Ball-Rail"}));
  // The radius is now 0.6, so the ball reaches z = -1.9, past the rail's end at -2.
  ball.transform().localScale = {1, 6, 1};
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Rail+Ball", "Ball+Rail"}));

  // Neither the rail nor the ball is touched, just the parent. The rail swings back along x and is
  // 0.1 deep either side of z = 0, far from the ball, so world placement has to be worked out
  // again from the ancestors.
  parent.transform().SetEulerAngles({0, 0, 0});
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Rail-Ball", "Ball-Rail"}));
}

TEST_F(PhysicsTest, RaycastReturnsNearestHitResolvedToItsBody) {
  GameObject& holder = scene().CreateObject("Holder");
  holder.AddComponent<engine::Body>();
  GameObject& near = BoxAt("Near", {0, 0, 2}, false, &holder);
  GameObject& far = BoxAt("Far", {0, 0, 5}, false);
  GameObject& ghost = Make("Ghost", {.sphere = true, .position = {0, 0, -1}}, true);
  // Off and Hidden stand in front of everything else on the ray, at distances 1.5 and 2.5, so
  // either would be the nearest hit if disabled or inactive colliders counted.
  BoxAt("Off", {0, 0, -3}, false).GetComponent<Collider>()->SetEnabled(false);
  BoxAt("Hidden", {0, 0, -2}, false).SetActive(false);
  GameObject& turned = Make("Turned", {.position = {10, 0, 0}, .euler = {0, 45, 0}}, false);

  const engine::Ray alongZ{{0, 0, -5}, {0, 0, 1}};
  engine::RaycastHit hit;
  // No Tick has run in this test: a raycast has to see the scene as it stands, not as the last
  // step left it.
  ASSERT_TRUE(e->physics().Raycast(scene(), alongZ, hit));
  EXPECT_EQ(hit.object, &ghost) << "triggers are hit too";
  // The ball's near side is at z = -1.5, which is 3.5 from the start at -5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);

  ghost.SetActive(false);
  ASSERT_TRUE(e->physics().Raycast(scene(), alongZ, hit));
  EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
  // The collider is the part that was struck, while the object is the one holding its Body.
  // Without a Body, as for Ghost, the object is the collider's own.
  EXPECT_EQ(hit.object, &holder);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-5f);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-5f);

  // The limit of 6 falls short of Near's front face at 6.5.
  EXPECT_FALSE(e->physics().Raycast(scene(), alongZ, hit, 6.0f));
  ASSERT_TRUE(e->physics().Raycast(scene(), {{0, 0, -5}, {0, 0, 2}}, hit)) << "direction not unit length";
  // Distance stays in world units; measured in lengths of the given direction it would be 3.25.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-5f);

  // Far spans z from 4.5 to 5.5, so this ray starts within it. The distance is exactly 0 and the
  // point is the start itself.
  ASSERT_TRUE(e->physics().Raycast(scene(), {{0, 0.2f, 5.3f}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.object, &far) << "a ray from inside hits where it starts";
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.point, glm::vec3(0, 0.2f, 5.3f));

  EXPECT_FALSE(e->physics().Raycast(scene(), {{0, 0, 10}, {0, 0, 1}}, hit)) << "everything is behind";
  EXPECT_FALSE(e->physics().Raycast(scene(), {{0, 1.5f, -5}, {0, 0, 1}}, hit)) << "passes above";

  ASSERT_TRUE(e->physics().Raycast(scene(), {{10, 0, -5}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.object, &turned);
  // The corner lies sqrt(0.5) in front of the centre, so the distance is about 4.293 and not the
  // 4.5 of an unturned box.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-5f) << "meets the turned box's corner";
}

TEST_F(PhysicsTest, RayThroughAScreenPointHitsTheObjectDrawnThere) {
  GameObject& cameraObject = scene().CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, 20, -20});
  cameraObject.transform().SetEulerAngles({45, 0, 0});  // looking down at the origin
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 10;

  GameObject& piece = scene().CreateObject("Piece");
  piece.AddComponent<engine::Body>();
  GameObject& model = BoxAt("Model", {2, 0, 3}, false, &piece);
  GameObject& centre = BoxAt("Centre", {0, 0, 0}, false);
  // Further along the same line of sight: hidden behind the model.
  BoxAt("Behind", model.transform().Position() + cameraObject.transform().Forward() * 5.0f, false);
  e->Tick();

  ASSERT_EQ(engine::Camera::Main(scene()), &camera);
  const engine::Screen& screen = e->screen();
  engine::RaycastHit hit;
  // The camera looks straight at the origin, so the middle of the screen must give a ray through
  // Centre.
  ASSERT_TRUE(
      e->physics().Raycast(scene(), camera.ScreenPointToRay({screen.width / 2.0f, screen.height / 2.0f}, screen), hit));
  EXPECT_EQ(hit.object, &centre);

  glm::vec3 onScreen = camera.WorldToScreenPoint(model.transform().Position(), screen);
  // Projects the model to the screen and casts back through that point, so the two camera
  // conversions have to undo each other. Behind lies 5 further along the same ray and must lose to
  // the nearer model.
  ASSERT_TRUE(e->physics().Raycast(scene(), camera.ScreenPointToRay({onScreen.x, onScreen.y}, screen), hit));
  EXPECT_EQ(hit.object, &piece);
  EXPECT_EQ(hit.collider, model.GetComponent<Collider>());

  EXPECT_FALSE(e->physics().Raycast(scene(), camera.ScreenPointToRay({10, 10}, screen), hit)) << "empty corner";
}

// Colliders are added in another order than their objects were made, so creation order
// of the colliders differs from object, hierarchy and id order.
TEST_F(PhysicsTest, ReportsFollowColliderCreationOrderWithEndsFirst) {
  GameObject& a = scene().CreateObject("A");
  GameObject& b = scene().CreateObject("B");
  GameObject& c = scene().CreateObject("C");
  GameObject& d = scene().CreateObject("D");
  for (GameObject* o : {&a, &b, &c, &d}) o->AddComponent<TriggerLog>(log);
  d.transform().SetPosition({10, 0, 0});
  // Collider order becomes C, A, B, D. The first three are triggers at the origin; D is solid and
  // waits at x = 10 for them to arrive.
  for (GameObject* o : {&c, &a, &b}) AddCollider(*o, {}, true);
  AddCollider(d, {}, false);

  e->Tick();
  // Pairs are sorted by their older collider, then by the younger one, and in each pair the older
  // side hears first.
  EXPECT_EQ(Take(), (Log{"C+A", "A+C", "C+B", "B+C", "A+B", "B+A"}));

  c.transform().SetPosition({10, 0, 0});
  e->Tick();
  EXPECT_EQ(Take(), (Log{"C-A", "A-C", "C-B", "B-C", "C+D", "D+C"}));

  // The begin of (C, A) sorts before the end of (A, B) but is told after it.
  a.transform().SetPosition({10, 0, 0});
  e->Tick();
  EXPECT_EQ(Take(), (Log{"A-B", "B-A", "C+A", "A+C", "A+D", "D+A"}));
}

TEST_F(PhysicsTest, HookThatDestroysTheOtherSideOnBeginKeepsListsMutual) {
  GameObject& trap = BoxAt("Trap", {0, 0, 0}, true);
  // Trap is the older side and hears first, so First is destroyed between the two halves of its
  // begin. The end reaches Trap within the Destroy call, before Second's begin is told.
  trap.AddComponent<Reaction>().onEnter = [](Collider& other) {
    other.gameObject().scene().Destroy(other.gameObject());
  };
  // Held as Ref so that the test can still ask about them after they are destroyed.
  Ref<GameObject> first = BoxAt("First", {0.5f, 0, 0}, false);
  Ref<GameObject> second = BoxAt("Second", {-0.5f, 0, 0}, false);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Trap+First", "Trap-First", "Trap+Second", "Trap-Second"}))
      << "the destroyed side never heard the begin, so hears no end either";
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(TouchedBy(trap).empty());
  e->Tick();
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, HookThatDestroysItsOwnObjectOnEndStillLetsTheOtherSideHear) {
  GameObject& leaver = BoxAt("Leaver", {0, 0, 0}, false);
  // Leaver is the older side, so it is gone before Gate's turn comes. Gate must still hear the end
  // once, neither lost nor doubled by the destruction.
  leaver.AddComponent<Reaction>().onExit = [&leaver](Collider&) { leaver.scene().Destroy(leaver); };
  GameObject& gate = BoxAt("Gate", {0.5f, 0, 0}, true);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Leaver+Gate", "Gate+Leaver"}));
  leaver.transform().SetPosition({5, 0, 0});
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Leaver-Gate", "Gate-Leaver"}));
  EXPECT_TRUE(TouchedBy(gate).empty());
}

TEST_F(PhysicsTest, HookThatDeactivatesItsObjectOnBeginCutsThePairShort) {
  // The reaction sits between the journal and the contact list.
  GameObject& shy = scene().CreateObject("Shy");
  shy.AddComponent<TriggerLog>(log);
  // Deactivating ends the overlap at once, while the begin is still going through Shy's
  // components. The journal has heard the begin and hears the end; Touching, next in line, must
  // not be given the begin afterwards, or it would keep an entry nobody removes.
  shy.AddComponent<Reaction>().onEnter = [&shy](Collider&) { shy.SetActive(false); };
  shy.AddComponent<Touching>();
  AddCollider(shy, {}, false);
  GameObject& gate = BoxAt("Gate", {0.5f, 0, 0}, true);
  e->Tick();
  EXPECT_EQ(Take(), (Log{"Shy+Gate", "Shy-Gate"})) << "Gate was never told of the begin";
  EXPECT_TRUE(TouchedBy(shy).empty()) << "the list after the reaction hears no begin after the end";
  EXPECT_TRUE(TouchedBy(gate).empty());
}

TEST_F(PhysicsTest, HookThatMovesAColliderTakesEffectNextStep) {
  GameObject& jumper = BoxAt("Jumper", {0, 0, 0}, false);
  // Runs for both begins, and the second call sets the same position again.
  jumper.AddComponent<Reaction>().onEnter = [&jumper](Collider&) { jumper.transform().SetPosition({9, 0, 0}); };
  BoxAt("Gate", {0.4f, 0, 0}, true);
  BoxAt("Post", {-0.4f, 0, 0}, true);
  e->Tick();
  // Overlaps were found before the hook ran, so the begin with Post is still told although Jumper
  // is already at x = 9. Gate and Post are 0.8 apart and overlap each other too.
  EXPECT_EQ(Take(), (Log{"Jumper+Gate", "Gate+Jumper", "Jumper+Post", "Post+Jumper", "Gate+Post", "Post+Gate"}));
  e->Tick();
  // Gate and Post still overlap, which is no news, so just Jumper's two pairs end.
  EXPECT_EQ(Take(), (Log{"Jumper-Gate", "Gate-Jumper", "Jumper-Post", "Post-Jumper"}));
}

}  // namespace
