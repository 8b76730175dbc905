// Shows where one piece of a solution goes: a soft ghost of that piece on its cell, turned as
// it must lie, with the piece itself glowing. The step comes from the level solver run on the
// board as it stands (LevelSolver::NextStep), so it never undoes what the player has laid
// right. It shows on the hint control, and by itself once the player has made no move for
// IDLE_SECONDS; the next move clears it.
//
//   auto& hints = controllerObject.AddComponent<HintGuide>();
//   hints.gameManager = &manager;     // set in the scene
//   hints.HintButtonPressed();        // the hint control
//
// Nothing shows while input is locked, during the tutorial, after the win, or when the board
// is solved already. While the tutorial shows the way the hint control cannot be pressed, so
// it reads as spent instead of answering with nothing.
#pragma once
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/board/level_solver.h"

namespace engine {
class Button;
}  // namespace engine
class GameManager;
class Path;

class HintGuide : public engine::Component {
 public:
  static constexpr float IDLE_SECONDS = 45;
  // The ghost breathes between these alphas, PULSE_SECONDS a breath.
  static constexpr float GHOST_ALPHA_LOW = 0.35f;
  static constexpr float GHOST_ALPHA_HIGH = 0.8f;
  static constexpr float PULSE_SECONDS = 1.6f;
  static constexpr float GHOST_LIFT = 0.02f;  // just above the ground, under any tile
  static constexpr const char* GHOST_NAME = "HintGhost";

  std::string_view TypeName() const override { return "HintGuide"; }

  // Set in the scene.
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Button> button;  // the hint control

  // False when there is nothing to show now.
  bool ShowHint();
  // The hint control: its sound, then ShowHint.
  void HintButtonPressed();
  void HideHint();
  // The hinted piece while the ghost shows, else nothing.
  Path* HintedPiece() const { return ghost && ghost->ActiveSelf() ? hinted.Get() : nullptr; }
  // The ghost: a child of the world, placed and turned where the hinted piece must lie.
  engine::GameObject* Ghost() const { return ghost.Get(); }

  void Start() override;
  void Update() override;

 private:
  // The level as the solver sees it now: every offered piece that has popped in, and those
  // resting on a cell as laid.
  struct Board {
    SolverLevel level;
    std::vector<LaidPiece> laid;
    std::vector<Path*> paths;  // per solver piece
    std::vector<int> yawTurns;  // per solver piece: quarter turns from yaw 0, in the board's frame
  };
  Board ReadBoard() const;
  bool Playing() const;

  engine::Ref<engine::GameObject> ghost;
  engine::Ref<Path> hinted;
  int movesSeen = 0;
  float idleSince = 0;
};
