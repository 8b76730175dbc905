// Where the visible model of each forest decoration stands, so that none hides or cuts
// through a road, a base or the character at any quarter turn of the world. The decoration's
// root keeps the cell centre, turn and height the theme gave it; only its child "Model" moves:
// - on the board's 4 x 4 cells the model shrinks to a low tuft in its corner, standing on the
//   board's ground under the tiles' tops, so a placed tile covers it whole;
// - on the ring round the board it stands towards the outer edge of its cell and is made no
//   taller than the view over it allows: seen along any of the four diagonals the camera can
//   look along, it stays below the line of sight to the board and to every pad. Its ground,
//   leaves in bloom included, keeps PAD_CLEARANCE of open ground round every pad's cell: it
//   moves farther out where it must.
//
//   const ForestLayout layout = ForestLayout::ForScene(scene);   // after the bases are placed
//   layout.Fit(decoration, {x, 0, z});
#pragma once
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

class ForestLayout {
 public:
  // A square of ground, seen from above, that decorations must not hide.
  struct Square {
    glm::vec2 centre;
    float half;
  };
  // Ground seen from above, x and z.
  struct Area {
    glm::vec2 low, high;
  };

  static constexpr float BOARD_HALF = 6;
  // The board's ground top: board tufts stand on it, under the tiles.
  static constexpr float BOARD_GROUND = -0.37f;
  static constexpr float BOARD_TUFT_HEIGHT = 0.3f;
  // The camera looks down this steeply; a decoration d away from what it must not hide may
  // be d * tan(pitch) tall.
  static constexpr float VIEW_PITCH = 30;

  // Open ground a decoration leaves round a base's pad cell.
  static constexpr float PAD_CLEARANCE = 0.7f;

  // The board first, then the pads' cells.
  explicit ForestLayout(std::vector<Square> keepClear) : keepClear(std::move(keepClear)) {}
  // The board and the pad of every base in the scene.
  static ForestLayout ForScene(const engine::Scene& scene);

  void Fit(engine::GameObject& decoration, glm::vec3 cell) const;
  // Whether a forest cell's centre is one of the board's 4 x 4 cells.
  static bool OnBoard(glm::vec3 cell) { return std::abs(cell.x) < BOARD_HALF && std::abs(cell.z) < BOARD_HALF; }
  // How tall something standing at `spot` may be.
  float HeightAllowed(glm::vec2 spot) const;

 private:
  static constexpr float OUTWARD = 1.2f;  // from the ring cell's centre
  static constexpr float OUTWARD_STEP = 0.6f;
  static constexpr int OUTWARD_STEPS = 6;
  static constexpr float ALONG = 0.7f;         // along the ring, to the side the turn picked
  static constexpr float CROWN = 0.7f;         // a tree's reach round its trunk
  static constexpr float MIN_SCALE = 0.25f;
  static constexpr float PAD_VIEW_MARGIN = 0.4f;  // round a pad, for the line of sight

  struct Placed {
    glm::vec2 at;  // the model's anchor, world x and z
    float scale;
  };

  // Whether `area` keeps off the board and PAD_CLEARANCE off every pad.
  bool Clear(const Area& area) const;
  // `own`, the model's ground in its frame, round the anchor once the root is turned.
  static Area TurnedArea(const Area& own, glm::quat turn, glm::vec3 anchor);
  // Where on the ring cell at `centre` a model `height` tall covering `around` (round its
  // anchor, at scale 1) stands.
  Placed OnRing(glm::vec2 centre, glm::quat turn, const Area& around, float height) const;
  std::vector<Square> keepClear;
};
