/*
 * Instantiates the kit's templates in a scene and checks the copies: leaves that start hidden,
 * shapes that take turns, and a model that stays on the ground while its root sinks and rises. The
 * kit is built once and shared by the tests, so no test may count on which shape its first copy
 * gets.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "support/game_fixture.h"
#include "game/theme/forest_kit.h"
#include "game/theme/tree.h"

namespace {

using engine::GameObject;

struct ForestFixture : GameFixture {
  static const ForestKit& Kit() {
    static const ForestKit kit;
    return kit;
  }
  GameObject& Copy(const engine::Template& t, glm::vec3 at = {0, 0, 0}) {
    return engine().scene().Instantiate(t, nullptr, at, engine::Yaw(0));
  }
  // The object must have a "Model" child with a MeshRenderer, as neither is checked. The mesh's
  // address serves as the identity of the shape.
  static const engine::Mesh* ModelMesh(const GameObject& o) {
    return o.FindChild("Model")->GetComponent<engine::MeshRenderer>()->mesh.get();
  }
};

TEST(ForestKit, TreesStartWithEveryLeafHiddenAndRocksHaveNoTree) {
  ForestFixture f;
  for (const engine::Template* t : {&ForestFixture::Kit().deadTree, &ForestFixture::Kit().livingTree}) {
    GameObject& copy = f.Copy(*t);
    Tree* tree = copy.GetComponent<Tree>();
    ASSERT_NE(tree, nullptr) << t->name;
    ASSERT_FALSE(tree->leaves.empty()) << t->name;
    for (const auto& leaf : tree->leaves) {
      EXPECT_FALSE(leaf->gameObject().ActiveSelf());
      EXPECT_TRUE(leaf->gameObject().IsDescendantOf(copy));
    }
  }
  GameObject& rock = f.Copy(ForestFixture::Kit().rock);
  EXPECT_EQ(rock.GetComponent<Tree>(), nullptr);
  EXPECT_NE(ForestFixture::ModelMesh(rock), nullptr);
}

TEST(ForestKit, CopiesCycleThroughTheShapes) {
  ForestFixture f;
  std::set<const engine::Mesh*> shapes;
  // Two full rounds reach every shape wherever the cycle stands at the start, and the set drops
  // repeats because copies of one shape share a mesh.
  for (int i = 0; i < ForestKit::VARIANTS * 2; ++i) shapes.insert(ForestFixture::ModelMesh(f.Copy(ForestFixture::Kit().deadTree)));
  EXPECT_EQ(shapes.size(), static_cast<std::size_t>(ForestKit::VARIANTS));
}

TEST(ForestKit, AGrowingTreeKeepsItsModelOnTheGroundAndGrowsItToFullSize) {
  ForestFixture f;
  GameObject& copy = f.Copy(ForestFixture::Kit().deadTree, {4.5f, 0, 1.5f});
  // A root scaled in height makes the model's correction harder: to cancel a sink of 4 its local y
  // must be 4 / 0.5 = 8.
  copy.transform().localScale = {1, 0.5f, 1};
  GameObject& model = *copy.FindChild("Model");
  copy.GetComponent<Tree>()->Growing();
  f.Frames(1);
  ASSERT_LT(copy.transform().Position().y, -3.9f);
  EXPECT_NEAR(model.transform().Position().y, 0, 1e-4f) << "the root sinks; the model stays up";
  EXPECT_LT(model.transform().localScale.x, 0.05f);
  float last = model.transform().localScale.x;
  // At 60 frames a second this is 9 s, longer than the longest rise a tree can draw, 8 s.
  for (int i = 0; i < 60 * 9; ++i) {
    f.Frames(1);
    EXPECT_NEAR(model.transform().Position().y, 0, 1e-4f);
    EXPECT_GE(model.transform().localScale.x, last);
    last = model.transform().localScale.x;
  }
  EXPECT_EQ(copy.transform().Position().y, 0);
  EXPECT_EQ(model.transform().localScale, glm::vec3(1));
  EXPECT_EQ(model.transform().localPosition.y, 0);
}

}  // namespace
