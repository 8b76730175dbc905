// Sprites of the user interface: white shapes on transparent ground that UI images tint.
//
//   image.sprite = art::PanelSprite();                    // stretch with a UiArt::PANEL_BORDER 9-slice
//   image.sprite = art::PanelSprite({900, 200});          // or drawn for the rect it fills
//   icon.sprite = art::IconSprite(art::Icon::TurnLeft);
//   symbol.sprite = art::RegionSymbolSprite(art::Region::Ice);
#pragma once
#include <glm/vec2.hpp>

#include "engine/view/mesh.h"

namespace art {

enum class Icon {
  TurnLeft,
  TurnRight,
  SendBack,  // the selected piece back to the offered ones
  Pause,
  Play,
  Home,
  Next,
  Previous,
  SoundOn,
  SoundOff,
  Star,
  Lock,
  Close,
  Menu,
  Privacy,
  Rate,
  Restart,
  Hint,
  // The selected piece's controls: a tile inside a thin turn arrow, and a tile going down
  // into the tray where the offered pieces wait.
  TurnPieceLeft,
  TurnPieceRight,
  Edit,  // a pencil
  Undo,  // an arrow that doubles back
};

enum class Region { Ice, Earth, Tree, Mind };

struct UiArt {
  static constexpr int PANEL_SIZE = 128;
  static constexpr int PANEL_BORDER = 40;  // pixels of each rounded corner: keep them unstretched
  static constexpr float PANEL_CORNER = 40;  // canvas units, of a panel drawn for its size
  static constexpr int BUTTON_WIDTH = 256;
  static constexpr int BUTTON_HEIGHT = 128;
  static constexpr int CIRCLE_SIZE = 128;
  static constexpr int ICON_SIZE = 128;
  static constexpr int SYMBOL_SIZE = 128;
};

// A white rounded square with soft edges.
engine::SpritePtr PanelSprite();
// A white rounded panel drawn for one size in canvas units (at half that resolution), so
// that shown at that size its corners stay round (UiArt::PANEL_CORNER canvas units) and its
// edges equally soft all round, however long and thin it is.
engine::SpritePtr PanelSprite(glm::vec2 canvasSize);
// A white pill with a darker lip along its bottom, so it reads as pressable.
engine::SpritePtr ButtonSprite();
// A white disc.
engine::SpritePtr CircleSprite();
// A white icon with a clear margin to the sprite's edges.
engine::SpritePtr IconSprite(Icon icon);
// A white region emblem (snowflake, mountains, tree, eye) with a faint halo.
engine::SpritePtr RegionSymbolSprite(Region region);

}  // namespace art
