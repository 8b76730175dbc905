/*
 * Placing rocks fills one list of cells, and the blocking, covering and landing queries all read
 * that list, so they find no rocks until it is filled. Cells are compared in the board's local
 * frame; world points are converted on the way in or out, so answers hold however the board is
 * turned.
 */
#include "game/board/board_rocks.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/orientation.h"
#include "engine/scene/scene.h"

void BoardRocks::Place(const std::vector<BoardCell>& rockCells) {
  engine::Scene& scene = gameObject().scene();
  for (const BoardCell& cell : rockCells) {
    // Testing against the growing list also drops a cell repeated within rockCells.
    if (!cell.OnBoard() || Blocks(cell)) continue;
    cells.push_back(cell);
    engine::GameObject& rock = scene.Instantiate(templateRock, &gameObject());
    rock.transform().localPosition = LevelSolver::CentreOf(cell);
    // Neighbouring rocks face different ways, so a row of them never looks stamped.
    const int turns = (cell.column * 3 + cell.row) % ROCK_TURNS;
    // Column 1, row 2 gives 5 % 4 = 1, a yaw of 90 degrees.
    rock.transform().localRotation = engine::Yaw(90.0f * static_cast<float>(turns));
  }
}

bool BoardRocks::Blocks(BoardCell cell) const { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

bool BoardRocks::Covers(glm::vec3 worldPoint) const {
  const BoardCell cell = LevelSolver::CellAt(transform().InverseTransformPoint(worldPoint));
  return cell.OnBoard() && Blocks(cell);
}

glm::vec3 BoardRocks::LandingPoint() const {
  // Stays the result if every cell is blocked.
  BoardCell best = LevelSolver::CellAt(LANDING);
  float nearest = std::numeric_limits<float>::max();
  for (int column = 0; column < LevelSolver::SIZE; ++column) {
    for (int row = 0; row < LevelSolver::SIZE; ++row) {
      const BoardCell cell{column, row};
      const float d = glm::distance(LevelSolver::CentreOf(cell), LANDING);
      // Skipping equal distances keeps the first cell found, so the loop order decides ties.
      if (Blocks(cell) || d >= nearest) continue;
      nearest = d;
      best = cell;
    }
  }
  return transform().TransformPoint(LevelSolver::CentreOf(best));
}
