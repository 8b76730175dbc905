#include "game/scenes/level_theme_content.h"

#include <string>

#include "engine/core/orientation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"
#include "game/art/effect_sprites.h"
#include "game/art/forest_floor_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/effects/fader.h"
#include "game/effects/floater.h"
#include "game/effects/rotator.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/scene_parts.h"
#include "game/theme/forest_floor.h"
#include "game/theme/forest_kit.h"
#include "game/theme/forest_layout.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Behind the board as the camera first sees it, clear of every cell and pad, on its knoll
// beyond the forest floor's far corner.
constexpr glm::vec3 LARGE_TREE_SPOT{10.5f, art::ForestFloorArt::TOP + art::ForestFloorArt::KNOLL_TOP, 10.5f};
constexpr float LARGE_TREE_YAW = 20;
// Side grass strips hug the board's edge on its ground.
constexpr float SIDE_GRASS_EDGE = ForestLayout::BOARD_HALF + 0.05f;
constexpr float SIDE_GRASS_HEIGHT = ForestLayout::BOARD_GROUND;

// Birds circle high over the board and a little behind it.
constexpr flocking::HomeArea BIRD_HOME{{3, 8, 3}, 5, 1.2f};
constexpr float BIRD_SCALE = 2.2f;

// Crystals spin and stones bob in the air beyond the board's far side: farther from the camera
// than every cell and pad, they can never hide one. The stones hover low enough to stay clear
// of the tutorial card on a 9:16 screen.
struct Hovering {
  glm::vec3 at;
  bool crystal;
};
constexpr Hovering HOVERING[] = {
    {{-1, 5.5f, 13}, true}, {{13, 5.5f, -1}, true}, {{13, 2.5f, 6}, false}, {{6, 2.5f, 13}, false}};
constexpr float CRYSTAL_SCALE = 2.2f;
constexpr float STONE_SCALE = 1.6f;

// Fog: two bands a pair, each as wide as its pair's leap, so the leading band's far edge
// meets the trailing band's near edge. Canvas units of the 1080 x 1920 reference.
constexpr float FOG_TOP_WIDTH = 3000;
constexpr float FOG_BOTTOM_WIDTH = 4000;
constexpr float FOG_TOP_HEIGHT = 560;     // reaches about 260 into the screen at 9:16
constexpr float FOG_BOTTOM_HEIGHT = 400;  // about 220: clear of the floating pieces
constexpr float FOG_START_X = -1000;
constexpr engine::Color FOG_COLOUR{1, 0.99f, 0.95f, 1};

engine::MeshRenderer& AddMesh(GameObject& o, engine::MeshPtr mesh, bool castsShadow = false) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castsShadow = castsShadow;
  return renderer;
}

engine::RectTransform& Band(Scene& s, GameObject& canvas, const char* name, float top, float width, float height,
                            float x) {
  GameObject& o = s.CreateObject(name, &canvas);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0, top};
  rect.pivot = {0, top};
  rect.sizeDelta = {width, height};
  rect.anchoredPosition = {x, 0};
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = art::FogBandSprite();
  image.color = FOG_COLOUR;
  image.raycastTarget = false;
  return rect;
}

}  // namespace

void LevelThemeContent::BuildWorld(Scene& s, GameObject& board, GameObject& world, ThemeManager& theme) {
  const ForestKit kit;
  theme.templateDeadTree1 = kit.deadTree;
  theme.templateTree2 = kit.livingTree;
  theme.templateRock = kit.rock;
  theme.nodeEnvironment = &ScenePart::Child(s, world, ENVIRONMENT);

  // The ground under the ring of decorations and the bases turns with the board.
  GameObject& floor = ScenePart::Child(s, world, FOREST_FLOOR);
  AddMesh(floor, art::ForestFloorMesh(false));
  auto& floorLook = floor.AddComponent<ForestFloor>();
  floorLook.green = art::ForestFloorMesh(true);
  floor.AddComponent<engine::SceneArt>().meshes = {floorLook.green};  // swapped in by the celebration

  GameObject& ring = ScenePart::Child(s, world, GRASS_EXPLOSION, {0, ForestLayout::BOARD_GROUND, 0});
  AddMesh(ring, art::GrassRingMesh());
  ring.transform().localScale = glm::vec3(0);  // the celebration starts it at 1
  theme.grassExplosion = &ring;

  for (int side = 0; side < 4; ++side) {
    const glm::quat turn = engine::Yaw(90.0f * static_cast<float>(side));
    GameObject& grass = ScenePart::Child(s, world, "SideGrass" + std::to_string(side + 1),
                                         turn * glm::vec3(0, 0, SIDE_GRASS_EDGE) + glm::vec3(0, SIDE_GRASS_HEIGHT, 0));
    grass.transform().localRotation = turn;
    AddMesh(grass, art::SideGrassMesh(static_cast<std::uint32_t>(side + 1))).color = art::Palette::WHITE.WithAlpha(0);
    theme.sideGrasses.emplace_back(grass);
  }

  GameObject& largeTree = ScenePart::Child(s, board, LARGE_TREE, LARGE_TREE_SPOT);
  largeTree.transform().localRotation = engine::Yaw(LARGE_TREE_YAW);
  AddMesh(largeTree, art::LargeTreeMesh(), true);
  GameObject& knoll = ScenePart::Child(s, largeTree, "Knoll", {0, -LARGE_TREE_SPOT.y, 0});
  AddMesh(knoll, art::KnollMesh());
  largeTree.SetActive(false);
  theme.largeTree = &largeTree;
  floorLook.largeTree = &largeTree;

  theme.flock = &FrontKit::Flock(s, nullptr, FLOCK, FrontKit::Birds(BIRD_SCALE), BIRD_HOME);

  const engine::MeshPtr crystal = art::CrystalMesh();
  int stone = 0;
  for (const Hovering& h : HOVERING) {
    GameObject& o = ScenePart::Child(s, board, h.crystal ? "Crystal" : "FloatingStone", h.at);
    if (h.crystal) {
      o.transform().localRotation = engine::FromEuler({-90, 0, 0});  // long axis up: it spins in place
      o.transform().localScale = glm::vec3(CRYSTAL_SCALE);
      AddMesh(o, crystal);
      o.AddComponent<Rotator>();
    } else {
      o.transform().localScale = glm::vec3(STONE_SCALE);
      AddMesh(o, art::RockMesh(static_cast<std::uint32_t>(21 + stone++)));  // no ground below to shade
      o.AddComponent<Floater>();
    }
  }
}

void LevelThemeContent::BuildFog(Scene& s, GameObject& canvas, ThemeManager& theme) {
  // The second band of each pair trails: left of the first at the top (drifting right), right
  // of it at the bottom (drifting left).
  theme.fogTop1 = &Band(s, canvas, FOG_TOP_1, 1, FOG_TOP_WIDTH, FOG_TOP_HEIGHT, FOG_START_X);
  theme.fogTop2 = &Band(s, canvas, FOG_TOP_2, 1, FOG_TOP_WIDTH, FOG_TOP_HEIGHT, FOG_START_X - FOG_TOP_WIDTH);
  theme.fogBottom1 = &Band(s, canvas, FOG_BOTTOM_1, 0, FOG_BOTTOM_WIDTH, FOG_BOTTOM_HEIGHT, FOG_START_X);
  theme.fogBottom2 =
      &Band(s, canvas, FOG_BOTTOM_2, 0, FOG_BOTTOM_WIDTH, FOG_BOTTOM_HEIGHT, FOG_START_X + FOG_BOTTOM_WIDTH);
}

void LevelThemeContent::BuildWhiteFlash(Scene& s, GameObject& canvas, ThemeManager& theme) {
  GameObject& o = s.CreateObject(FADER_WHITE, &canvas);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& image = o.AddComponent<engine::Image>();
  image.color = art::Palette::WHITE.WithAlpha(0);
  image.raycastTarget = false;
  theme.faderWhite = &o.AddComponent<Fader>();
}
