/*
 * Plays the theme's closing celebration in fixed frames and checks when each part of it happens.
 * CelebrationFixture triggers the cue through FinishMoving, then samples a handful of values after
 * each frame into Tracks, which keep only the changes and their times since the cue. The tests
 * compare those tracks with the expected timeline, with a second run under reduced motion, and
 * with the order in which a Grove of trees wakes. Times are engine time, so the frame length sets
 * the precision of the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/effects/reduce_motion.h"
#include "game/theme/tree.h"
#include "game/theme/tree_leaf.h"
#include "theme_fixture.h"
#include "theme_test_access.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;

// One value of the celebration, sampled at the end of every frame: the times it changed.
struct Track {
  std::vector<std::pair<float, float>> changes;  // time, new value
  void See(float time, float value) {
    // Repeated values add nothing: samples 0, 0, 0.5, 0.5, 1 leave three entries, and Steps gives
    // 2.
    if (changes.empty() || changes.back().second != value) changes.emplace_back(time, value);
  }
  int Steps() const { return static_cast<int>(changes.size()) - 1; }  // the first entry is the resting value
  // Needs a value that has changed at least once; with only the resting entry, at(1) throws.
  float First() const { return changes.at(1).first; }
  float Last() const { return changes.back().first; }
};

struct CelebrationFixture : ThemeFixture {
  CelebrationFixture() : ThemeFixture({1080, 1920}, 0.02) {
    Frames(1);  // the theme's Start: fog placed, symbols hidden
    engine::Image* white = theme->faderWhite->GetComponent<engine::Image>();
    whiteImage = white;
  }
  void Play(float seconds) {
    start = Time();
    // Sampling before the cue makes the resting values the first entries. The second sample, taken
    // at the same time, catches whatever FinishMoving changes at once.
    Sample();
    ThemeTestAccess::FinishMoving(*theme);
    Sample();
    while (Time() - start < seconds) {
      Frames(1);
      Sample();
    }
  }
  void Sample() {
    const float t = Time() - start;
    ring.See(t, theme->grassExplosion->transform().localScale.x);
    white.See(t, whiteImage->color.a);
    largeTree.See(t, theme->largeTree->ActiveSelf() ? 1 : 0);
    grass.See(t, theme->sideGrasses[0]->GetComponent<engine::SpriteRenderer>()->color.a);
    symbols.See(t, theme->symbols[0]->color.a);
    fog.See(t, theme->fogBottom2->GetComponent<engine::Image>()->color.a);
    birds.See(t, static_cast<float>(theme->flock->BirdCount()));
    // The white's fade-out takes its first step in the tree's frame: look one change back.
    if (largeTree.changes.size() == 2 && largeTree.Last() == t) {
      // Reached only in the frame that switched the tree on. White was sampled earlier in this
      // method, so its last entry may already be the first fade-out step, and the entry before it
      // is what covered the switch. A white that never changed has only its resting entry to give.
      whiteWhenTreeOn = white.changes.size() >= 2 ? white.changes[white.changes.size() - 2].second : white.changes.back().second;
    }
  }
  engine::Image* whiteImage;
  float start = 0;
  Track ring, white, largeTree, grass, symbols, fog, birds;
  // Stays -1 until the large tree is seen switching on, which tells that case apart from a
  // transparent white of 0.
  float whiteWhenTreeOn = -1;
};

TEST(Celebration, PlaysItsWholeTimelineFromTheCharactersFinish) {
  CelebrationFixture f;
  float calledAt = -1;
  ThemeTestAccess::SetCallback(*f.theme, [&] { calledAt = f.Time() - f.start; });
  f.Play(12);
  // One 0.02 s frame plus a little for float rounding, because a change is noticed only at the end
  // of a frame.
  constexpr float FRAME = 0.02f + 1e-4f;

  // From 1, 52 steps of 1 end at 53. At one step per frame there are 51 gaps of 0.02 s between
  // them, hence 1.02 s.
  EXPECT_EQ(f.ring.Steps(), 52) << "set to 1 (as it rests), then 52 steps";
  EXPECT_EQ(f.ring.changes.back().second, 53);
  EXPECT_NEAR(f.ring.Last(), 1.02f, FRAME);

  EXPECT_NEAR(f.white.First(), 1.04f, FRAME);
  const auto opaque = std::find_if(f.white.changes.begin(), f.white.changes.end(), [](auto c) { return c.second == 1; });
  ASSERT_NE(opaque, f.white.changes.end());
  // Entry 0 is the resting value, so the index equals the number of steps. The 66 gaps of 0.02 s
  // after 1.04 s lead to 2.36 s.
  EXPECT_EQ(opaque - f.white.changes.begin(), 67) << "67 steps to opaque white";
  EXPECT_NEAR(opaque->first, 2.36f, FRAME);
  EXPECT_EQ(f.white.changes.back().second, 0) << "cleared again";

  ASSERT_EQ(f.largeTree.Steps(), 1);
  EXPECT_NEAR(f.largeTree.Last(), 3.38f, FRAME);
  EXPECT_EQ(f.whiteWhenTreeOn, 1) << "the screen is fully white when the tree appears";

  // Twenty steps of 0.05, one per frame: 19 gaps of 0.02 s take 0.38 s, from 4.38 to 4.76.
  EXPECT_EQ(f.grass.Steps(), 20);
  EXPECT_FLOAT_EQ(f.grass.changes[1].second, 0.05f);
  EXPECT_NEAR(f.grass.First(), 4.38f, FRAME);
  EXPECT_NEAR(f.grass.Last(), 4.76f, FRAME);
  for (const auto& g : f.theme->sideGrasses) {
    const auto& colour = g->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(colour.r, 0.5f);
  }
  EXPECT_EQ(f.theme->sideGrasses[4]->GetComponent<engine::SpriteRenderer>()->color.a, 0) << "only four fade in";

  EXPECT_NEAR(calledAt, 4.78f, FRAME);
  EXPECT_GE(calledAt, f.grass.Last()) << "never before the side grasses are fully shown";

  EXPECT_NEAR(f.symbols.changes.back().second, 80.0f / 255, 1e-6f);
  EXPECT_NEAR(f.symbols.Last(), 5.78f, FRAME);
  EXPECT_EQ(f.theme->symbols[1]->color.r, 0.7f);

  // Also twenty steps, but 0.1 s apart: 19 gaps take 1.9 s, from 5.38 to 7.28.
  EXPECT_EQ(f.fog.Steps(), 20);
  EXPECT_FLOAT_EQ(f.fog.changes[1].second, 0.95f);
  EXPECT_NEAR(f.fog.First(), 5.38f, FRAME);
  EXPECT_NEAR(f.fog.Last(), 7.28f, FRAME);
  // At most zero rather than equal to it, since repeated float subtraction can end slightly below.
  EXPECT_LE(f.fog.changes.back().second, 0);
  for (const auto* band : {&f.theme->fogTop2, &f.theme->fogBottom1}) {
    const auto& colour = (*band)->GetComponent<engine::Image>()->color;
    EXPECT_EQ(colour.b, 1) << "every band takes the first top band's colour";
    EXPECT_EQ(colour.a, f.fog.changes.back().second);
  }

  EXPECT_EQ(f.birds.Steps(), 20);
  EXPECT_NEAR(f.birds.First(), 4.38f, FRAME) << "the first bird comes as the trees start";
  // One more every 0.25 s: each bird comes in the first frame at or after its time, so the
  // frames' rounding never adds up.
  for (std::size_t i = 2; i < f.birds.changes.size(); ++i) {
    // Entry 1 is the first bird, so entry i is due 0.25 * (i - 1) s later. The twentieth comes
    // 4.75 s after the first, about 9.13 s from the cue and within the 12 s played.
    const float since = f.birds.changes[i].first - f.birds.changes[1].first;
    const float due = 0.25f * static_cast<float>(i - 1);
    EXPECT_TRUE(since >= due - 1e-4f && since <= due + FRAME) << i << ": " << since;
  }
  for (const auto& [t, count] : f.birds.changes) EXPECT_LE(count, 20);
}

// Players who asked for less motion get no white flash, yet the forest wakes on the same cue.
TEST(Celebration, ReducedMotionLeavesTheFlashOutAndKeepsTheTimeline) {
  CelebrationFixture full;
  full.Play(8);
  CelebrationFixture calm;
  // Set before Play, so the preference is in force when the cue comes.
  ReduceMotion::Set(calm.engine(), true);
  calm.Play(8);
  constexpr float FRAME = 0.02f + 1e-4f;

  EXPECT_EQ(calm.white.Steps(), 0) << "the white panel never shows";
  EXPECT_EQ(calm.whiteWhenTreeOn, 0);
  ASSERT_EQ(calm.largeTree.Steps(), 1);
  EXPECT_NEAR(calm.largeTree.Last(), full.largeTree.Last(), FRAME);
  EXPECT_NEAR(calm.grass.First(), full.grass.First(), FRAME);
  // Birds are still arriving at 8 s, so equal counts show that both flocks started and grew alike.
  EXPECT_EQ(calm.birds.changes.back().second, full.birds.changes.back().second);
}

// Trees at (x, 0, z) under the environment, each with one leaf that shows when it is woken.
struct Grove : CelebrationFixture {
  Tree& Add(glm::vec3 at, GameObject* parent = nullptr) {
    GameObject& o = engine().scene().CreateObject("Tree" + std::to_string(trees.size()), parent ? parent : theme->nodeEnvironment.Get());
    o.transform().SetPosition(at);
    Tree& tree = o.AddComponent<Tree>();
    GameObject& leaf = engine().scene().CreateObject("Leaf", &o);
    tree.leaves.emplace_back(leaf.AddComponent<TreeLeaf>());
    // Starts off, so its becoming active marks the moment the tree wakes.
    leaf.SetActive(false);
    trees.push_back(&tree);
    return tree;
  }
  std::vector<Tree*> trees;
};

TEST(Celebration, TreesWakeNearestFirstWithTiesInHierarchyOrder) {
  Grove g;
  g.Add({4.5f, 0, 1.5f});                   // 0: 4.74
  g.Add({1.5f, 0, 1.5f});                   // 1: 2.12
  g.Add({-1.5f, 0, -4.5f});                 // 2: 4.74, after 0
  g.Add({-1.5f, 0, 1.5f});                  // 3: 2.12, after 1
  // At 0.5 from the centre this tree would wake first if inactive ones were collected.
  Tree& hidden = g.Add({0.5f, 0, 0});       // 4: off: not collected
  hidden.gameObject().SetActive(false);
  g.Add({-1.5f, 0, -1.5f}, &g.trees[0]->gameObject());  // 5: child of 0, 2.12: before 1 in the hierarchy
  std::vector<int> order;
  std::vector<float> times;
  ThemeTestAccess::FinishMoving(*g.theme);
  const float start = g.Time();
  // Five wakes 0.1 s apart from 4.38 s end near 4.78 s, well before this limit.
  while (g.Time() - start < 6) {
    g.Frames(1);
    // Records each tree once, in the first frame its leaf is on. Wakes 0.1 s apart lie about five
    // frames apart, so the index order of this loop should not decide the result.
    for (int i = 0; i < static_cast<int>(g.trees.size()); ++i) {
      if (g.trees[static_cast<std::size_t>(i)]->leaves[0]->gameObject().ActiveSelf() &&
          std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        times.push_back(g.Time() - start);
      }
    }
  }
  EXPECT_EQ(order, (std::vector<int>{5, 1, 3, 0, 2}));
  ASSERT_EQ(times.size(), 5u);
  EXPECT_NEAR(times[0], 4.38f, 0.021f);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 0.021f);
}

TEST(Celebration, RunsToItsEndWithoutTreesOrCallback) {
  CelebrationFixture f;
  // Ten seconds outlast the twentieth bird, due near 9.13 s, so the routine count below can be
  // expected to reach zero.
  f.Play(10);
  EXPECT_TRUE(f.theme->largeTree->ActiveSelf());
  EXPECT_EQ(f.theme->flock->BirdCount(), 20);
  // Leaves room for twenty float additions of 0.05 that end slightly above 1.
  EXPECT_GE(f.grass.changes.back().second, 1.0f);
  EXPECT_NEAR(f.symbols.changes.back().second, 80.0f / 255, 1e-6f);
  EXPECT_EQ(f.engine().routines().Count(), 0u) << "every routine has ended";
}

}  // namespace
