/*
 * Builds the decoration meshes once and wraps them in four templates that hand the shapes out in
 * turn. AllShapes owns the meshes for the life of the process, while each template keeps a counter
 * and a reference into those lists. Instantiating a template runs the lambda made in Cycle, which
 * picks the next shape and assembles a root with a "Model" child. Trees also get their growth
 * components and one inactive object per leaf spot.
 */
#include "game/theme/forest_kit.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "game/art/board_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/theme/ground_rise.h"
#include "game/theme/tree.h"
#include "game/theme/tree_leaf.h"

namespace {

// Seeds whose shapes read well side by side.
constexpr std::uint32_t DEAD_SEEDS[ForestKit::VARIANTS] = {1, 4, 9, 13};
constexpr std::uint32_t LIVING_SEEDS[ForestKit::VARIANTS] = {2, 3, 6, 8};
constexpr std::uint32_t ROCK_SEEDS[ForestKit::VARIANTS] = {3, 4, 7, 9};
constexpr std::uint32_t BOULDER_SEEDS[ForestKit::VARIANTS] = {1, 2, 5, 6};

engine::MeshRenderer& AddMesh(engine::GameObject& o, engine::MeshPtr mesh) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

}  // namespace

// Built once per process: the shapes are immutable and shared by every copy.
const ForestKit::Shapes& ForestKit::AllShapes() {
  static const Shapes shapes = [] {
    Shapes all;
    const auto withLeaves = [](engine::MeshPtr mesh, std::vector<glm::vec3> spots, std::uint32_t leafSeed) {
      Shape shape{std::move(mesh), std::move(spots), {}};
      for (std::size_t k = 0; k < shape.leafSpots.size(); ++k) {
        // Leaf k belongs to spot k, so both lists must stay equally long; Cycle indexes them
        // together. Seeds run on from the tree's own: dead seed 4 gives 4 * 31 = 124, so its
        // leaves use 124, 125 and so on.
        shape.leafMeshes.push_back(art::LeafClusterMesh(leafSeed + static_cast<std::uint32_t>(k)));
      }
      return shape;
    };
    for (int i = 0; i < VARIANTS; ++i) {
      all.dead.push_back(withLeaves(art::DeadTreeMesh(DEAD_SEEDS[i]), art::DeadTreeLeafSpots(DEAD_SEEDS[i]),
                                    DEAD_SEEDS[i] * 31u));
      all.living.push_back(withLeaves(art::LivingTreeMesh(LIVING_SEEDS[i]), art::LivingTreeLeafSpots(LIVING_SEEDS[i]),
                                      LIVING_SEEDS[i] * 37u));
      all.rocks.push_back({art::RockMesh(ROCK_SEEDS[i]), {}, {}});
      all.boulders.push_back({art::BoulderMesh(BOULDER_SEEDS[i]), {}, {}});
    }
    return all;
  }();
  return shapes;
}

ForestKit::ForestKit()
    : deadTree(Cycle("DeadTree", AllShapes().dead, true)),
      livingTree(Cycle("Tree", AllShapes().living, true)),
      rock(Cycle("Rock", AllShapes().rocks, false)),
      boulder(Cycle("Boulder", AllShapes().boulders, false, art::BoardArt::GROUND_TOP)) {}

engine::Template ForestKit::Cycle(const char* name, const std::vector<Shape>& shapes, bool isTree, float ground) {
  // Held by shared_ptr so that copies of the template advance one counter between them. The lambda
  // keeps shapes by reference, which holds only because the lists passed in are static.
  auto next = std::make_shared<std::size_t>(0);
  return {name, [name = std::string(name), next, &shapes, isTree, ground](engine::Scene& s) -> engine::GameObject& {
            // Post-increment, then wrap: with four shapes, successive copies take 0, 1, 2, 3, 0.
            const Shape& shape = shapes[(*next)++ % shapes.size()];
            engine::GameObject& root = s.CreateObject(name);
            engine::GameObject& model = s.CreateObject("Model", &root);
            model.transform().localPosition.y = ground;
            AddMesh(model, shape.mesh).castsShadow = true;
            if (!isTree) return root;
            // GroundRise rewrites the model's local y from its own restHeight, which starts at 0,
            // so a ground other than 0 would not last on a tree.
            model.AddComponent<GroundRise>();
            Tree& tree = root.AddComponent<Tree>();
            for (std::size_t k = 0; k < shape.leafSpots.size(); ++k) {
              engine::GameObject& leaf = s.CreateObject("Leaf", &model);
              leaf.transform().localPosition = shape.leafSpots[k];
              AddMesh(leaf, shape.leafMeshes[k]);
              tree.leaves.emplace_back(leaf.AddComponent<TreeLeaf>());
              leaf.SetActive(false);
            }
            return root;
          }};
}
