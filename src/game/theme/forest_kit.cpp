#include "game/theme/forest_kit.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "game/art/nature_meshes.h"
#include "game/theme/ground_rise.h"
#include "game/theme/tree.h"
#include "game/theme/tree_leaf.h"

namespace {

// Seeds whose shapes read well side by side.
constexpr std::uint32_t DEAD_SEEDS[ForestKit::VARIANTS] = {1, 4, 9, 13};
constexpr std::uint32_t LIVING_SEEDS[ForestKit::VARIANTS] = {2, 3, 6, 8};
constexpr std::uint32_t ROCK_SEEDS[ForestKit::VARIANTS] = {3, 4, 7, 9};

engine::MeshRenderer& AddMesh(engine::GameObject& o, engine::MeshPtr mesh) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  return renderer;
}

}  // namespace

ForestKit::ForestKit() {
  std::vector<Shape> dead, living, rocks;
  for (int i = 0; i < VARIANTS; ++i) {
    Shape d{art::DeadTreeMesh(DEAD_SEEDS[i]), art::DeadTreeLeafSpots(DEAD_SEEDS[i]), {}};
    for (std::size_t k = 0; k < d.leafSpots.size(); ++k) {
      d.leafMeshes.push_back(art::LeafClusterMesh(DEAD_SEEDS[i] * 31u + static_cast<std::uint32_t>(k)));
    }
    dead.push_back(std::move(d));
    Shape l{art::LivingTreeMesh(LIVING_SEEDS[i]), art::LivingTreeLeafSpots(LIVING_SEEDS[i]), {}};
    for (std::size_t k = 0; k < l.leafSpots.size(); ++k) {
      l.leafMeshes.push_back(art::LeafClusterMesh(LIVING_SEEDS[i] * 37u + static_cast<std::uint32_t>(k)));
    }
    living.push_back(std::move(l));
    rocks.push_back({art::RockMesh(ROCK_SEEDS[i]), {}, {}});
  }
  deadTree = Cycle("DeadTree", std::move(dead), true);
  livingTree = Cycle("Tree", std::move(living), true);
  rock = Cycle("Rock", std::move(rocks), false);
}

engine::Template ForestKit::Cycle(const char* name, std::vector<Shape> shapes, bool isTree) {
  auto next = std::make_shared<std::size_t>(0);
  auto all = std::make_shared<const std::vector<Shape>>(std::move(shapes));
  return {name, [name = std::string(name), next, all, isTree](engine::Scene& s) -> engine::GameObject& {
            const Shape& shape = (*all)[(*next)++ % all->size()];
            engine::GameObject& root = s.CreateObject(name);
            engine::GameObject& model = s.CreateObject("Model", &root);
            AddMesh(model, shape.mesh).castsShadow = true;
            if (!isTree) return root;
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
