#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "game/board/base_path.h"
#include "game/board/piece_kit.h"
#include "game/play/game_manager.h"
#include "engine/core/orientation.h"
#include "game/art/forest_floor_meshes.h"
#include "game/theme/forest_kit.h"
#include "game/theme/forest_layout.h"
#include "game/theme/theme_manager.h"
#include "support/level_harness.h"

namespace {

using engine::GameObject;

struct Box {
  glm::vec3 low{1e9f}, high{-1e9f};
};

// The model's mesh in the world, as an axis-aligned box.
Box WorldBox(const GameObject& model) {
  Box box;
  const auto* renderer = model.GetComponent<engine::MeshRenderer>();
  const glm::mat4 toWorld = model.transform().LocalToWorld();
  for (const engine::MeshVertex& v : renderer->mesh->vertices) {
    const glm::vec3 p = glm::vec3(toWorld * glm::vec4(v.position, 1));
    box.low = glm::min(box.low, p);
    box.high = glm::max(box.high, p);
  }
  return box;
}

// All the ground a decoration covers seen from above: its model and every leaf, hidden ones
// at the full size they bloom to.
Box Footprint(const GameObject& model) {
  Box box = WorldBox(model);
  for (const GameObject* leaf : model.Children()) {
    const Box b = WorldBox(*leaf);
    box.low = glm::min(box.low, b.low);
    box.high = glm::max(box.high, b.high);
  }
  return box;
}

bool Overlaps(const Box& b, glm::vec2 centre, float half) {
  return b.low.x < centre.x + half && b.high.x > centre.x - half && b.low.z < centre.y + half &&
         b.high.z > centre.y - half;
}

// Every level's forest once the dead trees have risen: whatever stands on a board cell stays
// below the tiles' tops, and nothing off the board reaches over the board or a base's pad.
TEST(ForestLayout, NoDecorationReachesARoadOrABaseInAnyLevel) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("lv" + std::to_string(level));
    LevelHarness h({});
    h.Load(level);
    h.Seconds(8.5);
    const ThemeManager& theme = *h.Manager().themeManager;
    std::vector<glm::vec2> pads;
    for (const BasePath* base : h.engine().scene().FindAll<BasePath>()) {
      const glm::vec3 pad = base->transform().TransformPoint(PieceKit::BASE_PAD_CENTRE);
      pads.emplace_back(pad.x, pad.z);
    }
    ASSERT_FALSE(pads.empty());
    const auto& decorations = theme.nodeEnvironment->Children();
    // A rock's cell stays bare, and so does a board cell whose draw was a stone (BoardRocks' tests).
    const std::size_t rocks = h.Manager().levelFile.level.blocked.size();
    if (rocks == 0) {
      ASSERT_EQ(decorations.size(), 36u);
    } else {
      ASSERT_LE(decorations.size(), 36u - rocks);
    }
    for (const GameObject* decoration : decorations) {
      const glm::vec3 cell = decoration->transform().Position();
      ASSERT_EQ(cell.y, 0) << "risen";
      const Box box = WorldBox(*decoration->FindChild("Model"));
      const bool onBoard = std::abs(cell.x) < ForestLayout::BOARD_HALF && std::abs(cell.z) < ForestLayout::BOARD_HALF;
      if (onBoard) {
        EXPECT_LE(box.high.y, 0.0f) << "under the tiles' tops, at " << cell.x << ", " << cell.z;
        continue;
      }
      EXPECT_FALSE(Overlaps(box, {0, 0}, ForestLayout::BOARD_HALF)) << "over the board, at " << cell.x << ", " << cell.z;
      for (glm::vec2 pad : pads) {
        EXPECT_FALSE(Overlaps(box, pad, PieceKit::CELL / 2)) << "over a pad, at " << cell.x << ", " << cell.z;
      }
    }
  }
}

// What a base's pad covers seen from above: its stone art, in the world.
std::vector<Box> PadFootprints(const engine::Scene& scene) {
  std::vector<Box> pads;
  for (const BasePath* base : scene.FindAll<BasePath>()) pads.push_back(WorldBox(*base->gameObject().FindChild("Model")));
  return pads;
}

// How far apart two boxes are on the ground; negative when they overlap.
float GroundGap(const Box& a, const Box& b) {
  const float dx = std::max(a.low.x - b.high.x, b.low.x - a.high.x);
  const float dz = std::max(a.low.z - b.high.z, b.low.z - a.high.z);
  return std::max(dx, dz);
}

// Whether the forest floor lies under `p`, seen from above.
bool OnTheFloor(glm::vec2 p) { return glm::length(p) < art::ForestFloorArt::Reach(std::atan2(p.y, p.x)); }

bool OnTheFloor(const Box& box) {
  return OnTheFloor(glm::vec2(box.low.x, box.low.z)) && OnTheFloor(glm::vec2(box.low.x, box.high.z)) &&
         OnTheFloor(glm::vec2(box.high.x, box.low.z)) && OnTheFloor(glm::vec2(box.high.x, box.high.z));
}

// Whether every part of the model near its foot (roots, a trunk's base, a rock) has the floor
// under it; crowns may reach out over the rim.
bool FootOnTheFloor(const GameObject& model) {
  const glm::mat4 toWorld = model.transform().LocalToWorld();
  for (const engine::MeshVertex& v : model.GetComponent<engine::MeshRenderer>()->mesh->vertices) {
    const glm::vec3 p = glm::vec3(toWorld * glm::vec4(v.position, 1));
    if (p.y < art::ForestFloorArt::TOP + 0.3f && !OnTheFloor(glm::vec2(p.x, p.z))) return false;
  }
  return true;
}

// Every decoration the forest can place in every level, whatever the draws: each kind and
// shape, each quarter turn and the extreme heights, in each of the 36 cells, against the
// level's real bases. Off the board it stands on the forest floor, keeps a clear strip of
// ground round every pad and stays off the board; on the board it stays under the tiles'
// tops, leaves in bloom included. The bases stand on the floor too.
TEST(ForestLayout, EveryPossibleDecorationKeepsClearOfThePadsInEveryLevel) {
  constexpr float PAD_CLEARANCE = 0.7f;  // world units of open ground round a base
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("lv" + std::to_string(level));
    LevelHarness h({});
    h.Load(level);
    engine::Scene& scene = h.engine().scene();
    const std::vector<Box> pads = PadFootprints(scene);
    ASSERT_GE(pads.size(), 2u);
    for (const Box& pad : pads) EXPECT_TRUE(OnTheFloor(pad)) << "a pad off the floor";
    const ForestLayout layout = ForestLayout::ForScene(scene);
    const ForestKit kit;
    // Rocks are never turned; only dead trees by the start base are lower than 0.6.
    struct Kind {
      const engine::Template& shape;
      std::vector<int> turns;
      std::vector<float> heights;
    };
    const Kind kinds[] = {{kit.deadTree, {0, 1, 2, 3}, {0.4f, 0.6f, 1.0f}},
                          {kit.livingTree, {0, 1, 2, 3}, {0.6f, 1.0f}},
                          {kit.rock, {0}, {1.0f}}};
    GameObject& scratch = scene.CreateObject("Scratch");
    for (float x = -7.5f; x <= 7.5f; x += 3) {
      for (float z = -7.5f; z <= 7.5f; z += 3) {
        const bool onBoard = std::abs(x) < ForestLayout::BOARD_HALF && std::abs(z) < ForestLayout::BOARD_HALF;
        for (const Kind& kind : kinds) {
          for (int variant = 0; variant < ForestKit::VARIANTS; ++variant) {
            for (int turn : kind.turns) {
              for (float height : kind.heights) {
                GameObject& d = scene.Instantiate(kind.shape, &scratch, {x, 0, z}, engine::Yaw(90.0f * turn));
                d.transform().localScale = {1, height, 1};
                layout.Fit(d, {x, 0, z});
                const Box box = Footprint(*d.FindChild("Model"));
                const std::string where = d.name + " " + std::to_string(variant) + " turned " +
                                          std::to_string(turn) + " at " + std::to_string(x) + ", " + std::to_string(z);
                if (onBoard) {
                  EXPECT_LE(box.high.y, 0.0f) << "above the tiles: " << where;
                } else {
                  EXPECT_FALSE(Overlaps(box, {0, 0}, ForestLayout::BOARD_HALF)) << "over the board: " << where;
                  EXPECT_TRUE(FootOnTheFloor(*d.FindChild("Model"))) << "off the floor: " << where;
                  EXPECT_NEAR(d.FindChild("Model")->transform().Position().y, art::ForestFloorArt::TOP, 1e-4f)
                      << "not standing on the floor: " << where;
                  for (const Box& pad : pads) {
                    const float gap = GroundGap(box, pad);
                    EXPECT_GE(gap, PAD_CLEARANCE) << "against a pad: " << where << ", " << gap << " away";
                  }
                }
                scene.Destroy(d);
              }
            }
          }
        }
      }
    }
  }
}

// Seen along any diagonal, a spot at the ring's outer edge may hold a taller decoration than one
// by the board, and one inside a square to keep clear may hold none.
TEST(ForestLayout, TheHeightAllowedGrowsWithTheDistanceFromWhatMustStayInView) {
  const ForestLayout layout({{{0, 0}, 6}, {{-7.5f, 1.5f}, 1.9f}});
  EXPECT_EQ(layout.HeightAllowed({0, 0}), 0);
  EXPECT_EQ(layout.HeightAllowed({-7.5f, 1.5f}), 0);
  const float near = layout.HeightAllowed({7.5f, 0});
  const float far = layout.HeightAllowed({9.5f, 0});
  EXPECT_GT(near, 0);
  EXPECT_GT(far, near);
  EXPECT_NEAR(far, (3.5f * std::sqrt(2.0f) - 0.7f) * std::tan(glm::radians(30.0f)), 1e-4f);
}

}  // namespace
