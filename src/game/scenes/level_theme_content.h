// The forest side of the level scene: the forest floor, the decorations' parent and
// templates, the grass ring, the side grasses, the large tree on its knoll, the flock, a few
// floating crystals and stones, the fog bands and the white flash, all wired into the scene's
// ThemeManager.
//
//   LevelThemeContent::BuildFog(scene, canvas, theme);          // first on the canvas: behind all
//   ... the in-play interface ...
//   LevelThemeContent::BuildWhiteFlash(scene, canvas, theme);   // above the play, below the win panel
//   LevelThemeContent::BuildWorld(scene, board, world, theme);
//
// The parts that turn with the board (floor, forest, ring, side grasses) go into `world`; the large
// tree, the crystals and the birds stay with `board`, where the view expects them.
#pragma once
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/theme/theme_manager.h"

struct LevelThemeContent {
  static constexpr const char* ENVIRONMENT = "Environment";
  static constexpr const char* FOREST_FLOOR = "ForestFloor";
  static constexpr const char* GRASS_EXPLOSION = "GrassExplosion";
  static constexpr const char* LARGE_TREE = "LargeTree";
  static constexpr const char* FLOCK = "Flock";
  static constexpr const char* FADER_WHITE = "FaderWhite";
  static constexpr const char* FOG_TOP_1 = "FogTop1";
  static constexpr const char* FOG_TOP_2 = "FogTop2";
  static constexpr const char* FOG_BOTTOM_1 = "FogBottom1";
  static constexpr const char* FOG_BOTTOM_2 = "FogBottom2";

  static void BuildWorld(engine::Scene& scene, engine::GameObject& board, engine::GameObject& world, ThemeManager& theme);
  static void BuildFog(engine::Scene& scene, engine::GameObject& canvas, ThemeManager& theme);
  static void BuildWhiteFlash(engine::Scene& scene, engine::GameObject& canvas, ThemeManager& theme);
};
