/*
 * Loads the showcase scene in a headless driver and checks how it is staged: which road ends meet,
 * which piece carries each mark, where the character and the floating pieces are, and which models
 * cast shadows. The fixture runs the scene for 1.5 seconds before each test body. Objects are
 * found by name, or by component type, sometimes below a named parent, so the tests depend on the
 * scene's object names.
 */
#include "game/scenes/showcase_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "game/board/connector.h"
#include "game/board/path.h"
#include "platform/headless/headless_driver.h"

namespace {

struct ShowcaseSceneTest : ::testing::Test {
  ShowcaseSceneTest() {
    // Registration has to come first, since LoadScene is given only the scene's name.
    game::ShowcaseScene::Register(game.engine());
    game.LoadScene(game::ShowcaseScene::NAME);
    game.Seconds(1.5);
  }

  engine::Scene& scene() { return game.engine().scene(); }
  engine::GameObject& Find(const std::string& name) {
    engine::GameObject* o = scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  static bool Open(const Connector& c) { return c.connectedTo.empty(); }

  platform::HeadlessDriver game;
};

// The pieces' yaws decide which ends meet: a wrong turn leaves a gap in the road.
TEST_F(ShowcaseSceneTest, TheRoadJoinsFromTheStartBaseToTheSelectedPieceAndTheMiddleBase) {
  engine::GameObject& worldPaths = Find("WorldPaths");
  int openEnds = 0, joinedEnds = 0;
  // Searching below WorldPaths keeps the floating pieces, which stand under FloatingPaths, out of
  // the two counts.
  for (Path* path : scene().FindAll<Path>(&worldPaths)) {
    SCOPED_TRACE(path->gameObject().name);
    EXPECT_FALSE(path->floating);
    const glm::vec3 p = path->transform().Position();
    EXPECT_EQ(p.y, 0);
    // Cells are 3 wide with centres at odd multiples of 1.5: x = -4.5 becomes 4.5 and leaves 1.5,
    // while an edge at 3 leaves 0. The abs is needed because fmod keeps the sign of its first
    // argument.
    EXPECT_EQ(std::fmod(std::abs(p.x), 3.0f), 1.5f) << "on a cell centre";
    EXPECT_EQ(std::fmod(std::abs(p.z), 3.0f), 1.5f);
    for (Connector* c : scene().FindAll<Connector>(path->connectors.Get())) {
      (Open(*c) ? openEnds : joinedEnds) += 1;
      EXPECT_EQ(c->view->ActiveSelf(), Open(*c)) << "a marker on open ends only";
    }
  }
  // Cross: north, east and west open; the arm to the middle base and the invalid corner each
  // have one open end. Every other end meets a neighbour or a base.
  EXPECT_EQ(openEnds, 5);
  EXPECT_EQ(joinedEnds, 10);
  EXPECT_FALSE(Open(*Find("base-1").GetComponentInChildren<Connector>())) << "start feeds the road";
  EXPECT_FALSE(Open(*Find("base-3").GetComponentInChildren<Connector>())) << "middle base is reached";
  EXPECT_TRUE(Open(*Find("base-2").GetComponentInChildren<Connector>())) << "one piece short of the end";
}

TEST_F(ShowcaseSceneTest, EachMarkShowsOnItsOwnPieceOnly) {
  struct Mark {
    const char* child;
    const char* piece;
  };
  for (const Mark& mark : {Mark{"Selector", game::ShowcaseScene::SELECTED_PIECE},
                           Mark{"Invalid", game::ShowcaseScene::INVALID_PIECE},
                           Mark{"Center", game::ShowcaseScene::GLOWING_PIECE}}) {
    for (Path* path : scene().FindAll<Path>()) {
      for (engine::GameObject* child : path->gameObject().Children()) {
        if (child->name != mark.child) continue;
        // Compares both ways: the mark must be on for the named piece and off for the others.
        EXPECT_EQ(child->ActiveSelf(), path->gameObject().name == mark.piece) << mark.child << " on " << path->gameObject().name;
      }
    }
  }
}

TEST_F(ShowcaseSceneTest, TheCharacterWaitsAtTheStartAndTheFloatingPiecesBobBesideTheBoard) {
  EXPECT_EQ(Find(game::ShowcaseScene::CHARACTER).transform().Position(), Find("base-1").transform().Position());
  auto floating = scene().FindAll<Path>(&Find("FloatingPaths"));
  ASSERT_EQ(floating.size(), 3u);
  for (Path* path : floating) {
    EXPECT_TRUE(path->floating);
    const glm::vec3 p = path->transform().Position();
    EXPECT_GE(p.y, Path::FLOATING_MIN_Y);
    EXPECT_LE(p.y, Path::FLOATING_MAX_Y);
    // One axis past 9 is enough: (10, 0) counts as off the board, (8, 8) does not.
    EXPECT_GT(std::max(std::abs(p.x), std::abs(p.z)), 9) << "off the board";
  }
}

TEST_F(ShowcaseSceneTest, PiecesBasesAndTheCharacterCastShadows) {
  int models = 0;
  for (engine::MeshRenderer* r : scene().FindAll<engine::MeshRenderer>()) {
    if (r->gameObject().name != "Model") continue;
    ++models;
    EXPECT_TRUE(r->castsShadow) << r->gameObject().Parent()->name;
  }
  // The total of 13 also catches a loop that matched too few models, or none.
  EXPECT_EQ(models, 6 + 3 + 3 + 1) << "placed pieces, floating pieces, bases, character";
}

}  // namespace
