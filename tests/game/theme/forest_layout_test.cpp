#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/view/render_components.h"
#include "game/board/base_path.h"
#include "game/board/piece_kit.h"
#include "game/play/game_manager.h"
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
    ASSERT_EQ(decorations.size(), 36u);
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
