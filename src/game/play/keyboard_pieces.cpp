/*
 * Answers two keyboard questions from what the camera shows: which piece is next, and where an
 * arrow takes the selected one. Next projects the pieces to screen pixels, sorts them and steps
 * through the list without changing any state. Move goes the other way, turning a screen direction
 * into a point on the ground and then into a one-cell step in board coordinates. Both read the
 * selection from PlayState and give up when the scene has no main camera.
 */
#include "game/play/keyboard_pieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "game/board/board_rocks.h"
#include "game/board/path.h"
#include "game/play/play_state.h"

namespace {

struct OnScreen {
  Path* piece;
  glm::vec2 at;
};

std::vector<OnScreen> PiecesOf(const PlayState& m, const engine::GameObject* node, const engine::Camera& camera,
                               bool floating) {
  std::vector<OnScreen> pieces;
  if (!node) return pieces;
  for (engine::GameObject* child : node->Children()) {
    Path* path = child->GetComponent<Path>();
    if (!path || !child->ActiveInHierarchy() || (floating && !path->HasPopped())) continue;
    // A floating piece by its touch area, which stands still while the piece bobs.
    const engine::GameObject* at = floating && path->floatingTouch ? path->floatingTouch.Get() : child;
    const glm::vec3 p = camera.WorldToScreenPoint(at->transform().Position(), m.engine().screen());
    pieces.push_back({path, {p.x, p.y}});
  }
  return pieces;
}

}  // namespace

Path* KeyboardPieces::Next(const PlayState& m, int step) {
  const engine::Camera* camera = engine::Camera::Main(m.gameObject().scene());
  if (!camera) return nullptr;
  // Screen y grows upward, so the larger y comes first; within ROW_PIXELS of height two pieces
  // count as one row and x decides.
  const auto readingOrder = [](const OnScreen& a, const OnScreen& b) {
    if (std::abs(a.at.y - b.at.y) >= ROW_PIXELS) return a.at.y > b.at.y;
    return a.at.x < b.at.x;
  };
  std::vector<OnScreen> order = PiecesOf(m, m.nodeFloatingPaths.Get(), *camera, true);
  std::sort(order.begin(), order.end(), readingOrder);
  std::vector<OnScreen> placed = PiecesOf(m, m.nodeWorldPaths.Get(), *camera, false);
  std::sort(placed.begin(), placed.end(), readingOrder);
  // The two groups are sorted apart and then joined, so a floating piece comes before the placed
  // ones wherever it is on screen.
  order.insert(order.end(), placed.begin(), placed.end());
  if (order.empty()) return nullptr;
  const auto selected = std::find_if(order.begin(), order.end(),
                                     [&](const OnScreen& p) { return p.piece == m.selectedPath.Get(); });
  const int count = static_cast<int>(order.size());
  if (selected == order.end()) return (step > 0 ? order.front() : order.back()).piece;
  const int at = static_cast<int>(selected - order.begin());
  // Only the sign of `step` counts. Adding `count` before the last remainder keeps the index from
  // going negative: with 5 pieces, going back from index 0 gives (-1 % 5 + 5) % 5 = 4, the last
  // piece.
  return order[static_cast<std::size_t>(((at + (step > 0 ? 1 : -1)) % count + count) % count)].piece;
}

bool KeyboardPieces::Move(PlayState& m, glm::vec2 screenDirection) {
  Path* piece = m.selectedPath.Get();
  const engine::Camera* camera = engine::Camera::Main(m.gameObject().scene());
  if (!piece || !camera || !m.world) return false;
  const engine::Transform& board = m.world->transform();
  const engine::Screen& screen = m.engine().screen();

  // The way on the ground that the arrow points to on screen, as a step along the board.
  const glm::vec3 from = piece->transform().Position();
  const glm::vec3 s = camera->WorldToScreenPoint(from, screen);
  // Normalizing makes the probe the same length for any direction: UP (1, 1) becomes about (71,
  // 71) pixels from the piece.
  const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(s.x, s.y) + glm::normalize(screenDirection) * SCREEN_PROBE_PIXELS, screen);
  float enter = 0;
  if (!m.plane.Raycast(ray, enter)) return false;
  // Both points are taken into the board's own coordinates, so a turned board needs no special
  // case.
  const glm::vec3 way = board.InverseTransformPoint(ray.GetPoint(enter)) - board.InverseTransformPoint(from);
  // The longer axis wins and x takes a tie, so the step is never diagonal: a way of (2.1, 0, -0.4)
  // gives (3, 0, 0).
  const glm::vec3 stepCell = std::abs(way.x) >= std::abs(way.z) ? glm::vec3(way.x > 0 ? CELL : -CELL, 0, 0)
                                                                 : glm::vec3(0, 0, way.z > 0 ? CELL : -CELL);

  // Rocks are asked with a world position, while pieces and bases are compared in board
  // coordinates, within SAME_CELL on both axes because positions need not be exact.
  const auto taken = [&](glm::vec3 cell) {
    if (const BoardRocks* rocks = m.boardRocks.Get(); rocks && rocks->Covers(board.TransformPoint(cell))) return true;
    for (const engine::GameObject* node : {m.nodeWorldPaths.Get(), m.nodeWorldBases.Get()}) {
      if (!node) continue;
      for (const engine::GameObject* child : node->Children()) {
        if (child == &piece->gameObject() || !child->ActiveSelf()) continue;
        const glm::vec3 at = board.InverseTransformPoint(child->transform().Position());
        if (std::abs(at.x - cell.x) < SAME_CELL && std::abs(at.z - cell.z) < SAME_CELL) return true;
      }
    }
    return false;
  };
  const glm::vec3 local = board.InverseTransformPoint(from);
  // Rounds to the nearest cell centre, which lies at -4.5, -1.5, 1.5 or 4.5 on each axis: a local
  // x of 1.7 gives round(6.2 / 3) * 3 - 4.5 = 1.5.
  glm::vec3 cell(std::round((local.x + EDGE_CELL) / CELL) * CELL - EDGE_CELL, 0,
                 std::round((local.z + EDGE_CELL) / CELL) * CELL - EDGE_CELL);
  // Each pass goes 3 further along one axis, so the search ends at a free cell or past the edge:
  // from 1.5 it tries 4.5, then leaves at 7.5. The piece is not touched before a free cell is
  // found.
  for (;;) {
    cell += stepCell;
    if (std::abs(cell.x) > EDGE_CELL + SAME_CELL || std::abs(cell.z) > EDGE_CELL + SAME_CELL) return false;
    if (!taken(cell)) break;
  }
  piece->Move(board.TransformPoint(cell));
  piece->SnapPosition();
  return true;
}
