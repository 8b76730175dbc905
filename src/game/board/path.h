// One movable road piece. It floats beside the board until touched, is placed on the board,
// follows the finger, snaps to the 4x4 grid on release (or flies home when dropped beyond
// the board or on a rock) and turns in place. It shows an invalid marker while its model overlaps
// another piece's model (told by the model's CollisionDetector).
//
//   path.Place(nodeWorldPaths, {0, 0, 0});   // lands on (-1.5, 0, -1.5)
//   path.Move(fingerOnGround);
//   path.SnapPosition();
//   path.PlayRectEffectFloatUp();
//
// Layout of a piece (see PieceKit): root with Path, Popper (target = model) and a Body;
// children model (CollisionDetector), selector, invalid view, connectors holder, "Center".
#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/board/board_rocks.h"

class Path : public engine::Component {
 public:
  static constexpr float DRAG_SPEED = 0.01f;
  static constexpr float FLOATING_SPEED = 1;
  static constexpr float FLOATING_MIN_Y = 2;
  static constexpr float FLOATING_MAX_Y = 3;

  std::string_view TypeName() const override { return "Path"; }

  bool floating = false;
  unsigned openSides = 0;  // at yaw 0, as Side bits; set where the piece is built
  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::GameObject> selector;
  engine::Ref<engine::GameObject> invalidView;  // may be empty
  engine::Template templateRectEffect;
  engine::Ref<engine::GameObject> connectors;
  // May be empty: a larger touch volume, active only while the piece floats, held at its
  // home's height while the piece bobs, so that a floating piece is easy to pick up and its
  // area stays put on screen.
  engine::Ref<engine::GameObject> floatingTouch;
  // May be empty: arrows out of every open side, shown while a player holds the piece still.
  engine::Ref<engine::GameObject> openSidesView;
  // May be empty (a board without rocks): the level's rocks; a drop on one sends the piece home.
  engine::Ref<BoardRocks> rocks;

  void StartPopping();
  // True once the pop-in has started: before, the piece is invisible and cannot be picked up.
  bool HasPopped() const { return popped; }
  void Place(engine::GameObject* parent, glm::vec3 position);
  void Move(glm::vec3 position);
  void Translate(glm::vec2 lastFingerPosition, glm::vec2 newFingerPosition);
  void SnapPosition();
  // Placed and standing where SnapPosition would leave it: on a cell centre at height 0.
  bool RestsOnCell() const;
  void Rotate(float degree);
  void RotateLeft();
  void RotateRight();
  void ShowSelector();
  void HideSelector();
  void ShowOpenSides();
  void HideOpenSides();
  void AddInvalidCollision(engine::Collider& collider);
  void RemoveInvalidCollision(engine::Collider& collider);
  void RefreshInvalidView();
  void ShowInvalidView();
  void HideInvalidView();
  void Remove();
  void ShowHilight();
  void HideHilight();
  void PlayRectEffectFloatUp();
  void PlayRectEffectShrinkIn();

  void Awake() override;
  void Update() override;

 private:
  friend struct PathTestAccess;

  static constexpr float GRID[] = {-4.5f, -1.5f, 1.5f, 4.5f};  // cell centres, in search order
  static constexpr float BOARD_LIMIT = 9;                      // drops beyond it fly home
  static constexpr float REMOVED_SCALE = 0.8f;
  static constexpr float HILIGHT_SCALE = 2;
  static constexpr float CONNECT_DELAY = 0.5f;  // after the pop starts, the piece joins roads
  static constexpr const char* HILIGHT_NAME = "Center";
  static constexpr float CELL_TOLERANCE = 1e-3f;

  void StartFloating();
  void HoldFloatingTouch();
  engine::Routine PoppingSequence();
  static float SnapToGrid(float value);
  // The position in the frame of the board the piece lies on (its parent's).
  glm::vec3 BoardPosition() const;
  static bool BeyondBoard(glm::vec3 boardPosition);

  glm::vec3 floatingPosition{0};
  engine::Ref<engine::GameObject> floatParent;
  int floatDirection = 1;
  float floatSpeedFactor = 1;
  std::vector<engine::Ref<engine::Collider>> invalidColliders;
  bool popped = false;
};
