#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/orientation.h"

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Scene;

// Writes every hook it receives to a shared journal as "<tag>.<Hook>".
class Journal : public engine::Component {
 public:
  Journal(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  std::string_view TypeName() const override { return "Journal"; }
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    if (updates_++ == 0) Write("Update");
  }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void OnScreenChanged() override { Write("OnScreenChanged"); }

 private:
  void Write(const char* hook) { log_.push_back(tag_ + "." + hook); }
  std::vector<std::string>& log_;
  std::string tag_;
  int updates_ = 0;
};

TEST(Lifecycle, SceneLoadWakesEveryoneBeforeAnyStartAndUnloadsAllButSurvivors) {
  std::vector<std::string> log;
  Engine e;
  e.RegisterScene("First", [&](Scene& s) {
    auto& a = s.CreateObject("A");
    a.AddComponent<Journal>(log, "a");
    auto& b = s.CreateObject("B", &a);
    b.AddComponent<Journal>(log, "b");
    auto& keeper = s.CreateObject("Keeper");
    keeper.AddComponent<Journal>(log, "k");
    s.KeepAcrossLoads(keeper);
  });
  e.RegisterScene("Second", [&](Scene& s) { s.CreateObject("C").AddComponent<Journal>(log, "c"); });

  e.LoadScene("First");
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "k.Awake", "k.OnEnable",
                                           "a.Start", "b.Start", "k.Start", "a.Update", "b.Update", "k.Update"}));
  log.clear();
  e.LoadScene("Second");
  EXPECT_TRUE(log.empty()) << "a load waits for the next frame";
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "c.Awake",
                                           "c.OnEnable", "c.Start", "c.Update"}));
  EXPECT_NE(e.scene().Find("Keeper"), nullptr);
  EXPECT_EQ(e.scene().Find("A"), nullptr);
  EXPECT_EQ(e.ActiveSceneName(), "Second");
}

// A moving pointer marks whether OnScreenChanged came ahead of the frame's Update.
class ScreenWatcher : public engine::Component {
 public:
  explicit ScreenWatcher(std::vector<std::string>& log) : log_(log) {}
  std::string_view TypeName() const override { return "ScreenWatcher"; }
  void OnScreenChanged() override { log_.push_back("changed to " + std::to_string(engine().screen().width)); }
  void Update() override { log_.push_back("update"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Lifecycle, AScreenChangeReachesEachEnabledComponentOnceBeforeTheFramesUpdates) {
  std::vector<std::string> log;
  Engine e;
  GameObject* sleeper = nullptr;
  e.RegisterScene("Screen", [&](Scene& s) {
    s.CreateObject("Awake").AddComponent<ScreenWatcher>(log);
    sleeper = &s.CreateObject("Sleeper");
    sleeper->AddComponent<Journal>(log, "sleeper");
    sleeper->SetActive(false);
    s.CreateObject("Off").AddComponent<Journal>(log, "off").SetEnabled(false);
  });
  e.RegisterScene("Next", [&](Scene& s) { s.CreateObject("New").AddComponent<Journal>(log, "new"); });
  e.LoadScene("Screen");
  e.Tick();
  log.clear();
  e.Tick();
  EXPECT_EQ(log, std::vector<std::string>{"update"}) << "an unchanged screen is no event";

  log.clear();
  e.screen().width = 500;
  e.screen().width = 600;  // two changes between frames are heard as one
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"changed to 600", "update"}));

  log.clear();
  e.screen().dpi = 320;  // the density alone changes what a layout must do
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"changed to 600", "update"}));

  // An object woken later lays itself out as it wakes; it hears only changes after that.
  log.clear();
  sleeper->SetActive(true);
  e.Tick();
  e.screen().height = 400;
  e.Tick();
  EXPECT_EQ(std::count(log.begin(), log.end(), "sleeper.OnScreenChanged"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "off.OnScreenChanged"), 0) << "a disabled component";

  // A scene built for the new screen has nothing to catch up with.
  log.clear();
  e.screen().height = 300;
  e.LoadScene("Next");
  e.Tick();
  e.Tick();
  EXPECT_EQ(std::count(log.begin(), log.end(), "new.OnScreenChanged"), 0);
}

TEST(Lifecycle, InstantiatedCopyWakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
  std::vector<std::string> log;
  Engine e;
  engine::Template t{"T", [&](Scene& s) -> GameObject& {
                       auto& root = s.CreateObject("Copy");
                       root.AddComponent<Journal>(log, "root");
                       s.CreateObject("Child", &root).AddComponent<Journal>(log, "child");
                       return root;
                     }};
  e.Tick();
  e.scene().Instantiate(t, nullptr, {1, 2, 3}, engine::Yaw(90));
  EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  e.Tick();
  EXPECT_EQ(log.size(), 8u);
  EXPECT_EQ(log[4], "root.Start");
  EXPECT_EQ(log[6], "root.Update");
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivatedAndDisablesWithItsAncestor) {
  std::vector<std::string> log;
  Engine e;
  auto& parent = e.scene().CreateObject("Parent");
  auto& child = e.scene().CreateObject("Child", &parent);
  child.SetActive(false);
  child.AddComponent<Journal>(log, "c");
  EXPECT_TRUE(log.empty());
  child.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(log.back(), "c.OnDisable");
  parent.SetActive(true);
  EXPECT_EQ(log.back(), "c.OnEnable");
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.Awake"), 1);
}

TEST(Lifecycle, DestroyedObjectReadsAsMissingAtOnceAndDelayedDestroyWaits) {
  std::vector<std::string> log;
  Engine e;  // 60 fps
  auto& a = e.scene().CreateObject("A");
  auto& child = e.scene().CreateObject("Child", &a);
  engine::Ref<Journal> journal = &child.AddComponent<Journal>(log, "c");
  engine::Ref<GameObject> childRef = child;
  e.scene().Destroy(a);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(journal);
  EXPECT_EQ(log.back(), "c.OnDestroy");
  EXPECT_EQ(e.scene().Find("A"), nullptr);

  auto& later = e.scene().CreateObject("Later");
  engine::Ref<GameObject> laterRef = later;
  e.scene().Destroy(later, 0.5f);
  for (int i = 0; i < 29; ++i) e.Tick();
  EXPECT_TRUE(laterRef) << "0.483 s have passed";
  e.Tick();
  EXPECT_FALSE(laterRef) << "0.5 s have passed";
}

TEST(Lifecycle, ARefListDropsOneEntryForItsTargetAlsoWhileTheTargetDies) {
  Engine e;
  auto& a = e.scene().CreateObject("A");
  auto& b = e.scene().CreateObject("B");
  std::vector<engine::Ref<GameObject>> refs = {a, b, a};
  e.scene().Destroy(a);  // its entries now read as missing but are still found by address
  engine::EraseFirstRefTo(refs, &a);
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0].Get(), &b);
  EXPECT_EQ(refs[1].Raw(), &a) << "only the first entry goes";
  engine::EraseFirstRefTo(refs, &b);
  engine::EraseFirstRefTo(refs, &b);
  ASSERT_EQ(refs.size(), 1u) << "a target with no entry left changes nothing";
}

TEST(Lifecycle, InstanceIdsAndTextForms) {
  std::vector<std::string> log;
  Engine e;
  e.RegisterScene("S", [](Scene& s) { s.CreateObject("Built"); });
  e.LoadScene("S");
  e.Tick();
  auto& runtime = e.scene().CreateObject("Start");
  auto& j = runtime.AddComponent<Journal>(log, "x");
  EXPECT_GT(e.scene().Find("Built")->GetInstanceID(), 0);
  EXPECT_LT(runtime.GetInstanceID(), 0);
  EXPECT_NE(runtime.GetInstanceID(), j.GetInstanceID());
  EXPECT_EQ(runtime.ToString(), "Start (GameObject)");
  EXPECT_EQ(j.ToString(), "Start (Journal)");
}

TEST(Lifecycle, FindAllListsActiveComponentsInHierarchyOrder) {
  std::vector<std::string> log;
  Engine e;
  auto& root1 = e.scene().CreateObject("R1");
  auto& child = e.scene().CreateObject("C", &root1);
  auto& hidden = e.scene().CreateObject("H", &root1);
  auto& root2 = e.scene().CreateObject("R2");
  auto* j2 = &root2.AddComponent<Journal>(log, "r2");
  auto* jc = &child.AddComponent<Journal>(log, "c");
  auto* j1 = &root1.AddComponent<Journal>(log, "r1");
  hidden.AddComponent<Journal>(log, "h");
  hidden.SetActive(false);
  EXPECT_EQ(e.scene().FindAll<Journal>(), (std::vector<Journal*>{j1, jc, j2}));
  EXPECT_EQ(e.scene().FindAll<Journal>(&root1), (std::vector<Journal*>{j1, jc}));

  // A search of the whole scene is kept between changes: each change must show in the next.
  auto ownersFound = [&e] {
    std::vector<std::string> owners;
    for (const Journal* j : e.scene().FindAll<Journal>()) owners.push_back(j->gameObject().name);
    return owners;
  };
  const struct {
    const char* change;
    std::function<void()> make;
    std::vector<std::string> owners;
  } changes[] = {
      {"shown", [&] { hidden.SetActive(true); }, {"R1", "C", "H", "R2"}},
      {"ancestor hidden", [&] { root1.SetActive(false); }, {"R2"}},
      {"ancestor shown", [&] { root1.SetActive(true); }, {"R1", "C", "H", "R2"}},
      {"moved", [&] { child.SetParent(&root2); }, {"R1", "H", "R2", "C"}},
      {"added", [&] { hidden.AddComponent<Journal>(log, "h2"); }, {"R1", "H", "H", "R2", "C"}},
      {"destroyed", [&] { e.scene().Destroy(hidden); }, {"R1", "R2", "C"}},
  };
  for (const auto& c : changes) {
    c.make();
    EXPECT_EQ(ownersFound(), c.owners) << c.change;
  }
}

TEST(Lifecycle, SetParentKeepsWorldPlacementOrLocal) {
  Engine e;
  auto& parent = e.scene().CreateObject("P");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().localScale = {2, 2, 2};
  auto& o = e.scene().CreateObject("O");
  o.transform().localPosition = {1, 0, 0};
  o.SetParent(&parent, true);
  glm::vec3 p = o.transform().Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  EXPECT_NEAR(o.transform().LossyScale().x, 1, 1e-5);
  o.SetParent(nullptr, true);
  o.SetParent(&parent, false);
  p = o.transform().Position();
  // Local (1,0,0) under a parent turned 90 degrees and scaled 2: +x maps onto -z.
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.z, -2, 1e-5);
}

}  // namespace

// Tries to move objects in or out of a tree that is being destroyed.
class Mover : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Mover"; }
  void OnDestroy() override {
    if (GameObject* c = detach.Get()) c->SetParent(nullptr);
    if (GameObject* o = adopt.Get()) o->SetParent(&gameObject());
  }
  engine::Ref<GameObject> detach;
  engine::Ref<GameObject> adopt;
};

TEST(Lifecycle, ObjectsCannotBeMovedInOrOutOfATreeBeingDestroyed) {
  Engine e;
  auto& parent = e.scene().CreateObject("Parent");
  auto& child = e.scene().CreateObject("Child", &parent);
  auto& outsider = e.scene().CreateObject("Outsider");
  auto& mover = parent.AddComponent<Mover>();
  mover.detach = child;
  mover.adopt = outsider;
  e.scene().Destroy(parent);
  EXPECT_TRUE(child.IsDestroyed()) << "a child goes with its parent";
  for (GameObject* root : e.scene().Roots()) EXPECT_FALSE(root->IsDestroyed()) << root->name;
  EXPECT_EQ(outsider.Parent(), nullptr) << "nothing joins a dying tree";
  EXPECT_FALSE(outsider.IsDestroyed());
  e.Tick();
  EXPECT_EQ(e.scene().Find("Outsider"), &outsider);
}

// Adds a Journal to its own object from a teardown hook.
class LateAdder : public engine::Component {
 public:
  LateAdder(std::vector<std::string>& log, bool inOnDestroy) : log_(log), inOnDestroy_(inOnDestroy) {}
  std::string_view TypeName() const override { return "LateAdder"; }
  void OnDisable() override {
    if (!inOnDestroy_) Add();
  }
  void OnDestroy() override {
    if (inOnDestroy_) Add();
  }
  Journal* added = nullptr;

 private:
  void Add() {
    // Enough of them that the object's component list has to grow while it is being walked.
    for (int i = 0; i < 8; ++i) added = &gameObject().AddComponent<Journal>(log_, "late");
  }
  std::vector<std::string>& log_;
  bool inOnDestroy_;
};

TEST(Lifecycle, ComponentsAddedByTeardownHooksGoWithTheirObject) {
  for (bool inOnDestroy : {false, true}) {
    std::vector<std::string> log;
    Engine e;
    auto& object = e.scene().CreateObject("Object");
    auto& adder = object.AddComponent<LateAdder>(log, inOnDestroy);
    e.scene().Destroy(object);
    ASSERT_NE(adder.added, nullptr);
    EXPECT_TRUE(adder.added->IsDestroyed()) << inOnDestroy;
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.Awake"), 0) << "a dying object wakes nothing";
    e.Tick();
  }
}

TEST(Lifecycle, ABuilderThatEnablesOrActivatesWakesThemWithTheRestOfTheScene) {
  std::vector<std::string> log;
  Engine e;
  auto& keeper = e.scene().CreateObject("Keeper");
  keeper.SetActive(false);
  keeper.AddComponent<Journal>(log, "k");
  e.scene().KeepAcrossLoads(keeper);
  e.RegisterScene("Level", [&](Scene& s) {
    auto& a = s.CreateObject("A");
    auto& journal = a.AddComponent<Journal>(log, "a");
    journal.SetEnabled(false);
    journal.SetEnabled(true);
    keeper.SetActive(true);  // the level turns the kept object back on
    log.push_back("built");
  });
  e.LoadScene("Level");
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"built", "k.Awake", "k.OnEnable", "a.Awake", "a.OnEnable", "k.Start",
                                           "a.Start", "k.Update", "a.Update"}));
}

// Makes a new child of its object's parent from OnDestroy, after the walk has passed it:
// created in place or copied from a template.
class LateChildMaker : public engine::Component {
 public:
  LateChildMaker(std::vector<std::string>& log, bool copy) : log_(log), copy_(copy) {}
  std::string_view TypeName() const override { return "LateChildMaker"; }
  void OnDestroy() override {
    Scene& scene = gameObject().scene();
    GameObject* parent = gameObject().Parent();
    if (!copy_) {
      made = &scene.CreateObject("Late", parent).AddComponent<Journal>(log_, "late");
      return;
    }
    engine::Template late{"Late", [this](Scene& s) -> GameObject& {
                            GameObject& root = s.CreateObject("Late");
                            made = &root.AddComponent<Journal>(log_, "late");
                            return root;
                          }};
    scene.Instantiate(late, parent);
  }
  Journal* made = nullptr;

 private:
  std::vector<std::string>& log_;
  bool copy_;
};

TEST(Lifecycle, AnObjectCreatedInADyingTreeGoesWithItUnwoken) {
  for (bool copy : {false, true}) {
    std::vector<std::string> log;
    Engine e;
    auto& parent = e.scene().CreateObject("Parent");
    auto& maker = e.scene().CreateObject("Child", &parent).AddComponent<LateChildMaker>(log, copy);
    e.scene().Destroy(parent);
    ASSERT_NE(maker.made, nullptr);
    EXPECT_TRUE(maker.made->IsDestroyed()) << "no live component may outlive its object's memory; copy " << copy;
    EXPECT_TRUE(log.empty()) << "nothing in a dying tree wakes; copy " << copy;
    e.Tick();
  }
}

// Overrides its per-frame hooks privately, which must still count as overriding them.
class Ticker : public engine::Component {
 public:
  Ticker(std::vector<std::string>& log, std::string tag, bool late) : log_(log), tag_(std::move(tag)), late_(late) {}
  std::string_view TypeName() const override { return "Ticker"; }

 private:
  void Update() override { log_.push_back(tag_ + ".Update"); }
  void LateUpdate() override {
    if (late_) log_.push_back(tag_ + ".LateUpdate");
  }
  std::vector<std::string>& log_;
  std::string tag_;
  bool late_;
};

class LateOnly : public engine::Component {
 public:
  explicit LateOnly(std::vector<std::string>& log) : log_(log) {}
  std::string_view TypeName() const override { return "LateOnly"; }
  void LateUpdate() override { log_.push_back("lateOnly.LateUpdate"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Lifecycle, PerFrameHooksRunInCreationOrderWhateverOrderTheComponentsStartedIn) {
  std::vector<std::string> log;
  Engine e;
  auto& first = e.scene().CreateObject("First");
  first.SetActive(false);
  first.AddComponent<Ticker>(log, "first", true);
  e.scene().CreateObject("Second").AddComponent<Ticker>(log, "second", false);
  e.scene().CreateObject("Third").AddComponent<LateOnly>(log);
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"second.Update", "lateOnly.LateUpdate"}));

  log.clear();
  first.SetActive(true);  // starts a frame after the others
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "second.Update", "first.LateUpdate",
                                           "lateOnly.LateUpdate"}));

  log.clear();
  first.GetComponent<Ticker>()->SetEnabled(false);
  e.scene().Destroy(*e.scene().Find("Second"));
  e.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"lateOnly.LateUpdate"}));
}
