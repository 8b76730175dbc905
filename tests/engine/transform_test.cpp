/*
 * Compares the world values that transforms keep with values recomputed from the local fields up
 * the parent chain. One scene is taken through a list of changes, and after each of them the
 * objects are checked again. That check also reads the kept values, so the next change meets
 * values that are already filled in and must notice they are out of date.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;

// The world values walked up from the local fields every time, as a reference for the kept ones.
struct Reference {
  glm::mat4 world{1};
  // The identity rotation, with w first.
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
  glm::vec3 position{0};
};

// A root returns its local fields untouched instead of multiplying them by an identity, which
// could turn -0.0f into 0.0f. Below a root, the parent's value stands on the left of each product;
// swapping the operands or regrouping the chain could change the last bits and fail the
// comparison.
Reference Walk(const GameObject& o) {
  const engine::Transform& t = o.transform();
  if (!o.Parent()) return {t.LocalMatrix(), t.localRotation, t.localScale, t.localPosition};
  Reference up = Walk(*o.Parent());
  return {up.world * t.LocalMatrix(), up.rotation * t.localRotation, up.scale * t.localScale,
          glm::vec3(up.world * glm::vec4(t.localPosition, 1))};
}

// Bit for bit: a kept value must be exactly what walking the chain gives, zero signs included.
template <class T>
bool SameBits(const T& a, const T& b) {
  // Comparing with == would accept 0.0f for -0.0f. memcmp also reads padding, so T must have none,
  // as with the float-only glm types used here.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectWorldMatchesWalk(const std::vector<GameObject*>& objects, const std::string& step) {
  const glm::vec3 probe{0.25f, -1.5f, 2};
  for (const GameObject* o : objects) {
    const engine::Transform& t = o->transform();
    const Reference r = Walk(*o);
    const std::string where = step + ": " + o->name;
    EXPECT_TRUE(SameBits(t.LocalToWorld(), r.world)) << where;
    EXPECT_TRUE(SameBits(t.Rotation(), r.rotation)) << where;
    EXPECT_TRUE(SameBits(t.LossyScale(), r.scale)) << where;
    EXPECT_TRUE(SameBits(t.Position(), r.position)) << where;
    EXPECT_TRUE(SameBits(t.TransformPoint(probe), glm::vec3(r.world * glm::vec4(probe, 1)))) << where;
    EXPECT_TRUE(SameBits(t.InverseTransformPoint(probe), glm::vec3(glm::inverse(r.world) * glm::vec4(probe, 1))))
        << where;
  }
}

TEST(Transform, KeptWorldValuesFollowEveryChangeOfTheChain) {
  engine::Engine e;
  engine::Scene& scene = e.scene();
  GameObject& root = scene.CreateObject("Root");
  GameObject& middle = scene.CreateObject("Middle", &root);
  GameObject& leaf = scene.CreateObject("Leaf", &middle);
  // Two parents placed apart whose values are computed equally often.
  GameObject& left = scene.CreateObject("Left");
  GameObject& right = scene.CreateObject("Right");
  GameObject& mover = scene.CreateObject("Mover", &left);
  root.transform().localPosition = {1, 0, 2};
  middle.transform().localRotation = engine::Yaw(30);
  middle.transform().localScale = {2, 1, 0.5f};
  leaf.transform().localPosition = {0, 1, 3};
  left.transform().localPosition = {-4, 0, 0};
  // Left and Right must differ in place, or a value kept from the old parent would still look
  // right after the move.
  right.transform().localPosition = {4, 0, 1};
  right.transform().localRotation = engine::Yaw(90);
  const std::vector<GameObject*> all{&root, &middle, &leaf, &left, &right, &mover};

  // The steps build on one another, so their order matters: "into its old place" needs the step
  // that made Middle a root, and "new parent's own change" needs Mover already under Right.
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"nothing changed", [] {}},
      {"leaf's own field", [&] { leaf.transform().localPosition.z = -2; }},
      {"grandparent turned", [&] { root.transform().localRotation = engine::Yaw(-45); }},
      {"parent scaled", [&] { middle.transform().localScale.y = 3; }},
      {"grandparent's zero made negative", [&] { root.transform().localPosition.y = -0.0f; }},
      {"world setters", [&] {
         // The setters take world values but write local fields, which Walk then reads to get its
         // reference.
         leaf.transform().SetPosition({5, 5, 5});
         leaf.transform().SetRotation(engine::Yaw(10));
       }},
      {"same values written back", [&] { middle.transform().localRotation = engine::Yaw(30); }},
      {"moved keeping world", [&] { middle.SetParent(&right, true); }},
      {"moved keeping local", [&] { mover.SetParent(&right, false); }},
      {"back to a root", [&] { middle.SetParent(nullptr, false); }},
      {"into its old place", [&] { middle.SetParent(&root, false); }},
      {"new parent's own change", [&] { right.transform().localPosition.x = 7; }},
  };
  for (const auto& s : steps) {
    s.change();
    ExpectWorldMatchesWalk(all, s.step);
  }
}

}  // namespace
