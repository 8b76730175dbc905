/*
 * Tests the two routines of a tree, rising out of the ground and putting out leaves, and the bloom
 * of a single leaf. The fixture seeds the engine's random source and keeps a second source with
 * the same seed. A test takes the expected depth, times and keys from that copy, then starts the
 * routine and watches it frame by frame. The replay must make the same draws in the same order as
 * the tree. Waits end on whole frames, so the timing checks allow for the frame length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "game/theme/tree.h"
#include "game/theme/tree_leaf.h"

namespace {

using engine::GameObject;

constexpr std::uint64_t SEED = 20261224;

// A tree with `leafCount` hidden leaves, and the engine's random source at a known point, so
// the tree's draws can be replayed on a copy of the source.
struct TreeFixture : GameFixture {
  explicit TreeFixture(int leafCount, double step = 1.0 / 60) : GameFixture(step) {
    GameObject& root = engine().scene().CreateObject("Tree");
    tree = &root.AddComponent<Tree>();
    for (int i = 0; i < leafCount; ++i) {
      GameObject& leaf = engine().scene().CreateObject("Leaf" + std::to_string(i), &root);
      tree->leaves.emplace_back(leaf.AddComponent<TreeLeaf>());
    }
    tree->Dead();
    // Seeded last, so that nothing done in the setup can move the source away from the replay's
    // starting point.
    engine().random().Seed(SEED);
  }
  GameObject& Leaf(int i) { return tree->leaves[static_cast<std::size_t>(i)]->gameObject(); }
  float Y() const { return tree->transform().Position().y; }
  Tree* tree;
  engine::Random replay{SEED};
};

TEST(Tree, GrowingSinksByTheDrawnDepthThenRisesToGroundLevelAtAConstantRate) {
  TreeFixture f(0);
  f.tree->transform().SetPosition({3, 2, -1.5f});
  // The depth is drawn before the time; swapping these two lines would break the replay.
  const float diff = f.replay.Range(4.0f, 6.0f);
  const float totalTime = f.replay.Range(3.0f, 8.0f);
  const float start = f.engine().clock().time;

  f.tree->Growing();
  EXPECT_FLOAT_EQ(f.Y(), -diff) << "the first step runs at once and writes an absolute height";
  float last = f.Y();
  while (f.Y() < 0) {
    f.Frames(1);
    const float elapsed = f.engine().clock().time - start;
    ASSERT_LT(elapsed, totalTime + 0.1f) << "the rise takes totalTime";
    EXPECT_GE(f.Y(), last);
    // A step wrote the height of its own frame, at most one wait (two frames) ago.
    EXPECT_NEAR(f.Y(), std::min(elapsed / totalTime * diff, diff) - diff, diff / totalTime * 0.04f);
    last = f.Y();
  }
  EXPECT_EQ(f.Y(), 0) << "rises to y = 0, not back to the height it stood at";
  EXPECT_GE(f.engine().clock().time - start, totalTime - 0.04f);
  const glm::vec3 end = f.tree->transform().Position();
  EXPECT_EQ(end.x, 3);
  EXPECT_EQ(end.z, -1.5f);
  // A further second shows that the height no longer changes once the rise has ended.
  f.Seconds(1);
  EXPECT_EQ(f.Y(), 0);
}

TEST(Tree, LeavesBloomInTheOrderOfTheirDrawnKeysAndTiesKeepTheListOrder) {
  constexpr int LEAVES = 30;  // enough that some keys repeat
  TreeFixture f(LEAVES);
  // One delay is drawn for the whole tree, ahead of the keys, and then one key for each leaf in
  // list order.
  const float delay = f.replay.Range(0.05f, 0.25f);
  std::vector<std::pair<int, int>> keyed;  // key, leaf index
  for (int i = 0; i < LEAVES; ++i) keyed.emplace_back(f.replay.Range(0, 100), i);
  std::vector<std::pair<int, int>> expected = keyed;
  std::stable_sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.first < b.first; });
  bool anyTie = false;
  // Equal keys are neighbours after the sort, so comparing each with the one before finds any tie.
  for (std::size_t i = 1; i < expected.size(); ++i) anyTie |= expected[i].first == expected[i - 1].first;
  ASSERT_TRUE(anyTie) << "the seed must give at least one pair of equal keys";

  f.tree->Alive(1);
  std::vector<int> order;
  std::vector<float> times;
  const auto collect = [&] {
    for (int i = 0; i < LEAVES; ++i) {
      // Leaves that appeared in the same frame would be noted by index, not by bloom order. The
      // shortest delay, 0.05 s, is three frames, which keeps them apart.
      if (f.Leaf(i).ActiveSelf() && std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        times.push_back(f.engine().clock().time);
      }
    }
  };
  collect();
  ASSERT_EQ(order.size(), 1u) << "the first leaf comes at once";
  // Ten seconds are enough: 29 waits of at most 0.25 s make 7.25 s.
  for (int frame = 0; frame < 60 * 10 && order.size() < LEAVES; ++frame) {
    f.Frames(1);
    collect();
  }
  std::vector<int> expectedOrder;
  for (auto [key, index] : expected) expectedOrder.push_back(index);
  EXPECT_EQ(order, expectedOrder);
  // Each leaf in the first frame at or after its time: the frames' rounding never adds up.
  for (std::size_t i = 1; i < times.size(); ++i) {
    // Due times are multiples of the delay counted from the first leaf, so a leaf that comes late
    // in its frame does not push back the next.
    const float due = delay * static_cast<float>(i);
    EXPECT_GE(times[i] - times[0], due - 1e-4f) << i;
    EXPECT_LE(times[i] - times[0], due + 1.0f / 60 + 1e-4f) << i;
  }
}

TEST(Tree, ABloomTakesAFixedNumberOfStepsPerSpeedAndEndsAtExactlyOne) {
  struct Case {
    float speed;
    int steps;
  };
  // A step adds speed * 0.04 to the scale. At 0.3 that is 0.012, and 1 / 0.012 = 83.3 takes 84
  // steps; the last would reach 1.008 and is held at 1.
  for (const Case c : {Case{1, 25}, Case{0.3f, 84}, Case{0.1f, 250}}) {
    SCOPED_TRACE(c.speed);
    TreeFixture f(1, 0.025);  // every 0.02-s wait lasts one frame
    TreeLeaf& leaf = *f.tree->leaves[0];
    leaf.Alive(c.speed);
    std::vector<float> scales{leaf.transform().localScale.x};
    EXPECT_FLOAT_EQ(scales[0], c.speed * 0.04f) << "the first step runs at once";
    for (int frame = 0; frame < c.steps + 5; ++frame) {
      f.Frames(1);
      const float s = leaf.transform().localScale.x;
      // Only changes are recorded, so the size of the list is the number of steps, and the five
      // extra frames add nothing once the bloom is over.
      if (s != scales.back()) scales.push_back(s);
    }
    EXPECT_EQ(static_cast<int>(scales.size()), c.steps);
    EXPECT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(leaf.transform().localScale, glm::vec3(1));
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));
  }
}

TEST(Tree, AliveOnALivingLeafSnapsItBackAndBloomsAgain) {
  TreeFixture f(1);
  TreeLeaf& leaf = *f.tree->leaves[0];
  leaf.Alive(1);
  // A bloom at speed 1 has 24 waits of two frames each, 0.8 s, so it is complete after one second.
  f.Seconds(1);
  ASSERT_EQ(leaf.transform().localScale.x, 1);
  leaf.Alive(1);
  EXPECT_FLOAT_EQ(leaf.transform().localScale.x, 0.04f);
  f.Seconds(1);
  EXPECT_EQ(leaf.transform().localScale.x, 1);
}

TEST(Tree, WithoutLeavesAliveEndsAtOnceAndDeadDoesNothing) {
  TreeFixture f(0);
  // Compared with a count taken beforehand, as the engine may have routines of its own.
  const std::size_t before = f.engine().routines().Count();
  f.tree->Alive(1);
  EXPECT_EQ(f.engine().routines().Count(), before);
  f.tree->Dead();
  EXPECT_TRUE(f.tree->gameObject().ActiveSelf());
}

TEST(Tree, HidingABloomingLeafEndsItsBloomAndTheTreeGoesOn) {
  TreeFixture f(3);
  f.tree->Alive(0.1f);
  // At speed 0.1 a bloom needs over 8 s, so any leaf showing after 0.6 s is still partly grown.
  f.Seconds(0.6);
  std::vector<TreeLeaf*> blooming;
  for (const auto& leaf : f.tree->leaves) {
    if (leaf->gameObject().ActiveSelf()) blooming.push_back(leaf.Get());
  }
  ASSERT_FALSE(blooming.empty());
  TreeLeaf& hidden = *blooming.front();
  hidden.Dead();
  // Hiding leaves the scale where the bloom had brought it, so a later change would reveal a
  // routine still running.
  const float frozen = hidden.transform().localScale.x;
  EXPECT_LT(frozen, 1);
  f.Seconds(10);  // 250 steps of two frames each
  EXPECT_FALSE(hidden.gameObject().ActiveSelf());
  EXPECT_EQ(hidden.transform().localScale.x, frozen) << "its bloom ended with it";
  for (const auto& leaf : f.tree->leaves) {
    if (leaf.Get() != &hidden) {
      EXPECT_EQ(leaf->transform().localScale.x, 1);
    }
  }
}

TEST(Tree, DestroyingLeavesOrTheTreeMidwayEndsTheRoutinesCleanly) {
  TreeFixture f(6);
  f.tree->Alive(1);
  f.tree->Growing();
  f.Frames(1);
  f.engine().scene().Destroy(f.Leaf(5));
  f.engine().scene().Destroy(f.Leaf(0));
  f.Seconds(0.5);
  // The rise lasts at least 3 s, so it must still be running here although two leaves are gone.
  EXPECT_GT(f.engine().routines().Count(), 0u);
  f.engine().scene().Destroy(f.tree->gameObject());
  f.Frames(1);
  // Destroying the tree ends both its rise and its leaf routine within one frame.
  EXPECT_EQ(f.engine().routines().Count(), 0u);
  f.Seconds(3);  // nothing left to touch a gone object
}

}  // namespace
