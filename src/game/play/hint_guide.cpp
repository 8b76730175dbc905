/*
 * Reads the live board into the solver's terms, asks it for the next step and shows that step as a
 * ghost under the world's node, so the ghost turns with the world. Each Update either clears the
 * hint, lets a showing ghost breathe, or shows a hint once the idle time is up. The hint control
 * and the idle time both go through ShowHint. ReadBoard keeps its lists in step, so the piece
 * index in the solver's answer leads back to the Path on the board.
 */
#include "game/play/hint_guide.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/set_active.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"
#include "game/audio/sound_manager.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"
#include "game/effects/reduce_motion.h"
#include "game/play/game_manager.h"

namespace {

// Quarter turns of `piece` about the vertical, counted in the frame of `board`.
int QuarterTurnsIn(const engine::Transform& board, const engine::Transform& piece) {
  // The board's inverse rotation takes the world's own turn out: with the board at yaw 90 and the
  // piece at yaw 180, forward becomes (1, 0, 0), yaw 90, one quarter turn.
  const glm::vec3 forward = glm::inverse(board.Rotation()) * piece.Rotation() * glm::vec3(0, 0, 1);
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  // Rounding absorbs small drift, so 89.6 degrees still counts as 1. The result runs from -2 to 2,
  // where -2 and 2 are the same facing.
  return static_cast<int>(std::lround(yaw / 90));
}

}  // namespace

void HintGuide::Start() {
  GameManager* m = gameManager.Get();
  // Without a manager or a world no ghost is made, and Update and ShowHint then do nothing.
  if (!m || !m->world) return;
  engine::GameObject& o = gameObject().scene().CreateObject(GHOST_NAME, m->world.Get());
  o.AddComponent<engine::MeshRenderer>();
  o.SetActive(false);
  ghost = &o;
  movesSeen = m->MoveCount();
  idleSince = engine().clock().time;
}

bool HintGuide::Playing() const {
  const GameManager* m = gameManager.Get();
  return m && m->AcceptsPlay();
}

void HintGuide::Update() {
  const GameManager* m = gameManager.Get();
  if (!m || !ghost) return;
  if (engine::Button* control = button.Get()) control->interactable = !m->OnTutorial();
  if (m->MoveCount() != movesSeen || !Playing()) {
    // Only a move restarts the idle clock; input closed without a move hides the hint but lets the
    // clock run on.
    if (m->MoveCount() != movesSeen) idleSince = engine().clock().time;
    movesSeen = m->MoveCount();
    HideHint();
    return;
  }
  if (ghost->ActiveSelf()) {
    // With reduced motion the ghost holds still half way.
    const float phase = ReduceMotion::On(engine())
                            ? 0.5f
                            : 0.5f + 0.5f * std::cos(engine().clock().time * 2 * glm::pi<float>() / PULSE_SECONDS);
    auto& look = *ghost->GetComponent<engine::MeshRenderer>();
    // Phase 1 gives alpha 0.8, phase 0 gives 0.35, and the still ghost's 0.5 gives 0.575.
    look.color = look.color.WithAlpha(GHOST_ALPHA_LOW + (GHOST_ALPHA_HIGH - GHOST_ALPHA_LOW) * phase);
  } else if (engine().clock().time - idleSince >= IDLE_SECONDS) {
    // The answer is not looked at: even with nothing to show the clock restarts below, so the
    // solver is not run again on every frame.
    ShowHint();
    // Once per quiet spell: the next comes after another idle stretch.
    idleSince = engine().clock().time;
  }
}

// Needs the manager and its world, both read unchecked here; ShowHint makes sure of them first
// through the ghost and Playing.
HintGuide::Board HintGuide::ReadBoard() const {
  const GameManager& m = *gameManager;
  const Data::Level& file = m.levelFile.level;
  Board board;
  board.level.start = LevelSolver::FeedOf(file.startPoint.x, file.startPoint.y, file.startPoint.rot);
  board.level.end = LevelSolver::FeedOf(file.endPoint.x, file.endPoint.y, file.endPoint.rot);
  board.level.blocked = LevelSolver::CellsOf(file.blocked);
  const engine::Transform& world = m.world->transform();
  for (const engine::GameObject* node : {m.nodeFloatingPaths.Get(), m.nodeWorldPaths.Get()}) {
    for (engine::GameObject* child : node->Children()) {
      Path* path = child->GetComponent<Path>();
      if (!child->ActiveSelf() || !path || !path->HasPopped()) continue;
      const int turns = QuarterTurnsIn(world, path->transform());
      // Taken before the push, so it is the slot this piece gets in pieces, paths and yawTurns
      // alike; a push skipped for one list would shift every later piece.
      const int index = static_cast<int>(board.level.pieces.size());
      board.level.pieces.push_back({child->name, PieceKit::TurnedSides(path->openSides, turns)});
      board.paths.push_back(path);
      board.yawTurns.push_back(turns);
      if (path->RestsOnCell()) {
        // The position is taken into the world's own frame, so the cell is the same however the
        // world is turned.
        board.laid.push_back({index, LevelSolver::CellAt(world.InverseTransformPoint(path->transform().Position()))});
      }
    }
  }
  return board;
}

bool HintGuide::ShowHint() {
  // Comes before the guards, so a false answer leaves no old hint showing and the former piece
  // loses its glow before `hinted` changes.
  HideHint();
  if (!ghost || !Playing()) return false;
  const Board board = ReadBoard();
  const std::optional<Placement> step = LevelSolver::NextStep(board.level, board.laid);
  if (!step) return false;
  Path& piece = *board.paths[static_cast<std::size_t>(step->piece)];
  const engine::MeshRenderer* model = piece.model ? piece.model->GetComponent<engine::MeshRenderer>() : nullptr;
  auto& look = *ghost->GetComponent<engine::MeshRenderer>();
  look.mesh = model ? model->mesh : nullptr;
  look.color = engine::Color{1, 1, 1, GHOST_ALPHA_HIGH};
  // The solver was given the sides as they lie now, so its turns add to the present yaw. A sum
  // past 3 needs no wrapping: 3 + 2 = 5 turns is 450 degrees, the same as 90.
  const int turns = board.yawTurns[static_cast<std::size_t>(step->piece)] + step->quarterTurns;
  ghost->transform().localPosition = LevelSolver::CentreOf(step->cell) + glm::vec3(0, GHOST_LIFT, 0);
  ghost->transform().localRotation = engine::Yaw(90.0f * static_cast<float>(turns));
  ghost->SetActive(true);
  hinted = &piece;
  piece.ShowHilight();
  return true;
}

void HintGuide::HintButtonPressed() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundButton();
  ShowHint();
}

// Can be called with no hint showing, as Update does on each frame while play is closed.
void HintGuide::HideHint() {
  if (Path* piece = hinted.Get()) piece->HideHilight();
  hinted = nullptr;
  engine::SetActive(ghost, false);
}
