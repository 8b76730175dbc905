// Lays a front scene's panel (FrontKit::MessagePanel, FrontKit::CodePanel: a column of parts
// under a close button in the top-right corner) out for a phone held sideways: wider and
// lower, its parts stacked top down in their upright order, every button and field
// SidewaysLayout::CONTROL high, the close button CONTROL across, and small text raised to
// BODY_FONT. Upright it is as it was built.
//
//   SidewaysPanel::Place(layout, *ratePanel);   // after the panel is built, before the layout wakes
#pragma once
#include "engine/scene/game_object.h"
#include "game/frontend/sideways_layout.h"

struct SidewaysPanel {
  static constexpr float WIDTH = 1300;
  static constexpr float TOP = 40;   // above the first part
  static constexpr float GAP = 40;   // between parts
  static constexpr float FOOT = 60;  // below the last part
  static constexpr float BODY_FONT = 44;  // about 16 CSS px on a phone held sideways

  static void Place(SidewaysLayout& layout, engine::GameObject& panel);
};
