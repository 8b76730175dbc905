// Builds a level scene's level from the level file its builder read: the bases, the
// character's start, the caption, the world's starting yaw, the hidden pieces and the rocks.
//
//   if (!LevelLoading::Build(manager)) return;   // logged why, left for the level selector
//
// A file that cannot be played (missing, or refused by the level check) builds nothing: one
// log line with the check's reason, then the level selector.
#pragma once
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "game/level/base.h"

class PlayState;

struct LevelLoading {
  // Where a level file that cannot be played sends the player.
  static constexpr const char* SCENE_ON_BAD_LEVEL = "LevelSelector";
  static constexpr int BASE_SPACING = 3;

  static bool Build(PlayState& manager);
  // A copy of the base's template under the node of bases, at (3x, 0, 3y) with the base's yaw.
  static engine::GameObject* CreateBase(PlayState& manager, const Data::Base& baseData);
  // The template of "base-1", "base-2" or "base-3" in any letter case; nothing for others.
  static const engine::Template* TemplateByName(const PlayState& manager, const std::string& name);
};
