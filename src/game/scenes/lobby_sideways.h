// The lobby on a phone held sideways: the island, closer, on the right and filling the
// height, its region stones drawn larger; the title, its line and "Tap to start" in a column
// on the left; the corner buttons SidewaysLayout::CONTROL across; the open menu in two columns
// of rows CONTROL high, and the rate and "Enter code" panels laid out low (SidewaysPanel).
// Upright the lobby keeps the layout LobbyScene built.
//
//   LobbySideways::Build(scene, lobby, cameraFit, captions, canvas);   // last in the lobby's build
#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/scene.h"
#include "game/frontend/camera_width_fit.h"
#include "game/frontend/lobby_manager.h"

struct LobbySideways {
  // The left column's width, in units of the sideways canvas (1080 high).
  static constexpr float COLUMN = 840;
  // The island with its trees and stones, in world units: half its width (the meadow's radius
  // and a little), half its height, and its middle below where the upright camera looks.
  static constexpr glm::vec2 ISLAND_HALF_SIZE{7.3f, 5.6f};
  static constexpr float ISLAND_DROP = 2.7f;
  static constexpr float REGION_GROWTH = 1.2f;

  static void Build(engine::Scene& scene, LobbyManager& lobby, CameraWidthFit& fit, engine::GameObject& captions,
                    engine::GameObject& canvas);
};
