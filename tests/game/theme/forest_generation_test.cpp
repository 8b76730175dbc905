/*
 * Checks the forest that the theme grows on a grid of six by six cells, from x and z of -7.5 to
 * 7.5 in steps of 3. The engine's random source is seeded, the theme generates, and the children
 * of the environment node are compared with a replay of the same draws on a separate source. This
 * holds only while both sides draw the same ranges in the same order, so one draw more or less
 * shifts every later cell. Other tests search for a seed that forces the first cell's draw, and
 * the last one covers the background colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "game/theme/tree.h"
#include "theme_fixture.h"
#include "theme_test_access.h"
#include "engine/core/random.h"
#include "engine/core/log.h"

namespace {

using engine::GameObject;

struct Expected {
  std::string kind;
  int quarterTurns = 0;
  float height = 1;
};

// The forest the theme must grow from a source seeded like the engine's: the draws of each
// cell in order r, turn, h, second h, and a dead tree's two for its growing.
std::vector<Expected> Replay(std::uint64_t seed, glm::vec3 start) {
  engine::Random random(seed);
  std::vector<Expected> cells;
  for (float x = -7.5f; x <= 7.5f; x += 3) {
    for (float z = -7.5f; z <= 7.5f; z += 3) {
      const int r = random.Range(0, 100);
      if (r < 16) {
        // A rock uses up a single draw: it gets no turn and no height.
        cells.push_back({"Rock"});
        continue;
      }
      // The braces matter: they fix evaluation from left to right, so the turn is drawn before the
      // height.
      Expected e{r >= 51 ? "DeadTree" : "Tree", random.Range(0, 4), random.Range(0.6f, 1.0f)};
      if (e.kind == "DeadTree") {
        // The short height is a further draw that replaces the first one, which has still been
        // taken from the source.
        if (glm::length(glm::vec3(x, 0, z) - start) < 2.5f) e.height = random.Range(0.4f, 0.5f);
        // The results are dropped; the draws are made only to leave the source where the next cell
        // finds it.
        random.Range(4.0f, 6.0f);  // the tree starts growing at once: its depth, then its time
        random.Range(3.0f, 8.0f);
      }
      cells.push_back(e);
    }
  }
  return cells;
}

int QuarterTurns(const GameObject& o) {
  // Rounding absorbs small errors in the angle, and the remainder folds a full turn back to none:
  // 359.99 / 90 rounds to 4, which becomes 0.
  return static_cast<int>(std::lround(engine::ToEuler(o.transform().Rotation()).y / 90)) % 4;
}

TEST(ForestGeneration, EveryCellGetsOneDecorationDrawnInOrderXFirst) {
  constexpr std::uint64_t SEED = 4242;
  ThemeFixture f({}, 0.02, SEED);
  // Four cells lie within 2.5 of this start, (4.5, ±1.5) and (7.5, ±1.5), each about 2.12 away.
  const glm::vec3 start{6, 0, 0};
  // Seeding again after the fixture is built makes the first draw of the generation the first draw
  // of the replay, whatever the setup has used.
  f.engine().random().Seed(SEED);
  f.theme->GenerateTheme(start);
  EXPECT_EQ(ThemeTestAccess::StartPosition(*f.theme), start);

  const std::vector<Expected> expected = Replay(SEED, start);
  const auto& made = f.theme->nodeEnvironment->Children();
  ASSERT_EQ(made.size(), 36u);
  int shortDead = 0;
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    const GameObject& o = *made[i];
    // The whole division gives the column in x and the remainder the row in z: child 8 is at x =
    // -7.5 + 3 and z = -7.5 + 6.
    const glm::vec3 cell{-7.5f + 3 * static_cast<float>(i / 6), 0, -7.5f + 3 * static_cast<float>(i % 6)};
    EXPECT_EQ(o.name, expected[i].kind);
    if (expected[i].kind != "Rock") {
      EXPECT_EQ(QuarterTurns(o), expected[i].quarterTurns);
      EXPECT_EQ(o.transform().localScale, glm::vec3(1, expected[i].height, 1));
    } else {
      EXPECT_EQ(o.transform().Rotation(), glm::quat(1, 0, 0, 0));
      EXPECT_EQ(o.transform().localScale, glm::vec3(1));
    }
    const glm::vec3 at = o.transform().Position();
    EXPECT_FLOAT_EQ(at.x, cell.x);
    EXPECT_FLOAT_EQ(at.z, cell.z);
    EXPECT_EQ(o.GetComponent<Tree>() != nullptr, expected[i].kind != "Rock");
    if (expected[i].kind == "DeadTree") {
      EXPECT_LT(at.y, -3.9f) << "dead trees start growing at once";
      // Ordinary heights begin at 0.6, so one of 0.5 or less can only come from the second draw.
      if (expected[i].height <= 0.5f) ++shortDead;
    } else {
      EXPECT_EQ(at.y, 0);
    }
  }
  EXPECT_GT(shortDead, 0) << "the seed must put a dead tree within 2.5 of the start";
}

// The first cell is (-7.5, -7.5): a seed is searched whose first draw is the wanted r.
std::uint64_t SeedWithFirstDraw(int r) {
  // The search has no end of its own, so r must be a value that Range(0, 100) can give.
  for (std::uint64_t seed = 1;; ++seed) {
    engine::Random random(seed);
    if (random.Range(0, 100) == r) return seed;
  }
}

TEST(ForestGeneration, TheDrawDecidesTheKindAtEachThreshold) {
  const struct {
    int r;
    const char* kind;
  } cases[] = {{15, "Rock"}, {16, "Tree"}, {50, "Tree"}, {51, "DeadTree"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    const std::uint64_t seed = SeedWithFirstDraw(c.r);
    ThemeFixture f({}, 0.02, seed);
    f.engine().random().Seed(seed);
    f.theme->GenerateTheme({0, 0, -6});
    EXPECT_EQ(f.theme->nodeEnvironment->Children().front()->name, c.kind);
  }
}

TEST(ForestGeneration, OnlyDeadTreesStrictlyNearerThanTheLimitToTheStartStayShort) {
  // The first cell, (-7.5, -7.5), a dead tree by its seed; the start at 2.12, 2.5 and 3 away.
  const std::uint64_t seed = SeedWithFirstDraw(77);
  // The second start is exactly 2.5 away and does not count as near; the fourth is 2.4 away along
  // z and does.
  const struct {
    glm::vec3 start;
    bool isShort;
  } cases[] = {{{-6, 0, -6}, true}, {{-5, 0, -7.5f}, false}, {{-4.5f, 0, -7.5f}, false}, {{-7.5f, 0, -5.1f}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.z);
    ThemeFixture f({}, 0.02, seed);
    f.engine().random().Seed(seed);
    f.theme->GenerateTheme(c.start);
    const GameObject& first = *f.theme->nodeEnvironment->Children().front();
    ASSERT_EQ(first.name, "DeadTree");
    const float h = first.transform().localScale.y;
    if (c.isShort) {
      EXPECT_TRUE(h >= 0.4f && h <= 0.5f) << h;
    } else {
      // The two height ranges do not meet, so the height alone tells which draw was kept.
      EXPECT_TRUE(h >= 0.6f && h <= 1.0f) << h;
    }
  }
}

TEST(ForestGeneration, AnEmptyBackgroundTextBecomesTheDefaultAndABadOneIsLogged) {
  ThemeFixture f;
  f.theme->GenerateThemeForest();
  // The default is written back to the theme's own field, not just to the camera.
  EXPECT_EQ(f.theme->cameraBackgroundColor, ThemeManager::DEFAULT_BACKGROUND);
  const engine::Camera& camera = *engine::Camera::Main(f.engine().scene());
  EXPECT_EQ(camera.backgroundColor, *engine::ParseHtmlColor("#f5e9a9"));

  ThemeFixture g;
  g.theme->cameraBackgroundColor = "#20406a";
  g.theme->GenerateThemeForest();
  EXPECT_EQ(engine::Camera::Main(g.engine().scene())->backgroundColor, *engine::ParseHtmlColor("#20406a"));

  ThemeFixture h;
  h.theme->cameraBackgroundColor = "moss";
  h.theme->GenerateThemeForest();
  // A text that cannot be parsed costs only the colour: the camera gets the default and all 36
  // cells are still filled.
  EXPECT_EQ(engine::Camera::Main(h.engine().scene())->backgroundColor, *engine::ParseHtmlColor("#f5e9a9"));
  EXPECT_TRUE(h.engine().log().Contains("moss"));
  EXPECT_EQ(h.theme->nodeEnvironment->Children().size(), 36u);
}

}  // namespace
