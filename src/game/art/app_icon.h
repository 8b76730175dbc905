// The game's icon for home screens and browser tabs: a road curving past a young tree on
// moss, painted with the sprite kit so it matches the game's own look at any size.
//
//   engine::SpritePtr any = art::AppIconSprite(512, art::IconShape::Rounded);
//   engine::SpritePtr mask = art::AppIconSprite(512, art::IconShape::FullBleed);
#pragma once
#include "engine/view/mesh.h"

namespace art {

enum class IconShape {
  Rounded,    // a rounded square on transparent ground, the picture filling it
  FullBleed,  // opaque to every edge, the picture inside the central circle that any mask keeps
};

engine::SpritePtr AppIconSprite(int size, IconShape shape);

}  // namespace art
