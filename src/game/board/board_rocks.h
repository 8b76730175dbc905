// The rocks of a level: one on each cell its file blocks, children of this component's object,
// which lies in the board's own frame and so turns with the board. A rock has no connector and
// no waypoint: no road, win check, route or character passes it. A piece dropped on one goes
// home, and a touched floating piece lands beside them.
//
//   rocks.templateRock = kit.boulder;                 // set in the scene
//   rocks.Place(LevelSolver::CellsOf(level.blocked));  // the level loading, once
//   piece.Place(nodeWorldPaths, rocks.LandingPoint()); // where a touched floating piece lands
//   if (rocks.Covers(worldPoint)) ...                  // a rock stands on that point's cell
//
// Nothing here draws from the random source: the forest that follows draws as it would in a
// level without rocks.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/board/level_solver.h"

class BoardRocks : public engine::Component {
 public:
  // In the board's frame: the cell a floating piece lands on when no rock stands there, where
  // the board's centre snaps to.
  static constexpr glm::vec3 LANDING{-1.5f, 0, -1.5f};

  std::string_view TypeName() const override { return "BoardRocks"; }

  // Set in the scene: one rock, standing at its local origin.
  engine::Template templateRock;

  // A rock on each cell on the board, each turned its own way by its cell.
  void Place(const std::vector<BoardCell>& rockCells);
  const std::vector<BoardCell>& Cells() const { return cells; }
  bool Blocks(BoardCell cell) const;
  // Whether a rock stands on the board cell nearest the world point; never off the board.
  bool Covers(glm::vec3 worldPoint) const;
  // The one landing rule: the world centre of the free cell nearest LANDING, in the board's
  // frame. Of cells equally near, the one of the lower column wins, then of the lower row.
  glm::vec3 LandingPoint() const;

 private:
  static constexpr int ROCK_TURNS = 4;
  std::vector<BoardCell> cells;
};
