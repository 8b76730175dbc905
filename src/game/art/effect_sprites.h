// Sprites of the level's effects. Most are white (or pale) so that the sprite colour tints
// them; their transparent parts stay transparent whatever the tint.
//
//   ring.sprite = art::RingSprite();          // the character's expanding ring
//   fog.sprite = art::FogBandSprite();        // tiles side by side along x
#pragma once
#include "engine/view/mesh.h"

namespace art {

struct EffectArt {
  static constexpr int RING_SIZE = 256;
  static constexpr int RUNE_SIZE = 128;
  static constexpr int RUNE_COUNT = 4;
  static constexpr int FOG_WIDTH = 512;
  static constexpr int FOG_HEIGHT = 128;
  static constexpr int SHADOW_SIZE = 64;
  static constexpr int FLASH_SIZE = 128;
  static constexpr int HALO_SIZE = 128;
  // Where the halo's bright line runs, as a fraction of the sprite's half-width.
  static constexpr float HALO_LINE = 0.8f;
};

// A soft glowing ring near the sprite's edge; centre and corners transparent.
engine::SpritePtr RingSprite();
// One of four glowing runes in a circle, pale blue with a white core; index taken modulo 4.
engine::SpritePtr RunicSymbolSprite(int index);
// A soft white horizontal band of mist, densest along its middle, transparent at top and
// bottom; its left and right edges match, so copies side by side show no seam.
engine::SpritePtr FogBandSprite();
// A round black blur for contact shadows, darkest in the middle.
engine::SpritePtr SoftShadowSprite();
// The white square outline of the pick-up and drop flashes; its centre is transparent.
engine::SpritePtr RectFlashSprite();
// A soft white rounded-square halo: a bright line at HALO_LINE of the half-width with a glow on
// both sides; centre and corners transparent.
engine::SpritePtr SquareHaloSprite();

}  // namespace art
