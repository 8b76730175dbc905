/*
 * Brings one level up in the game's real scene on a headless engine and translates between that
 * scene and the solver's cells, sides and quarter turns. The constructor loads the level, waits
 * out the pop-in and records the pieces; Model then describes them to the solver, and Lay puts its
 * answer back on the board. The verdict comes from text the game writes to the debug overlay and
 * from a route search. The members that use the manager need a session that loaded.
 */
#include "level_session.h"

#include <algorithm>
#include <bit>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/services/preferences.h"
#include "game/board/base_path.h"
#include "game/board/board_rocks.h"
#include "game/board/connector.h"
#include "game/board/piece_kit.h"
#include "game/board/route_search.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/game_registry.h"
#include "game/scenes/level_scene.h"

namespace tools {

std::string LevelSession::ShapeOf(unsigned sides) {
  // A straight and a corner both have two open sides, so counting cannot tell them apart; both
  // orientations of the straight are matched first.
  if (sides == PieceKit::STRAIGHT || sides == PieceKit::TurnedSides(PieceKit::STRAIGHT, 1)) return "Straight";
  switch (std::popcount(sides & PieceKit::ALL_SIDES)) {
    case 2:
      return "Corner";
    case 3:
      return "Tee";
    case 4:
      return "Cross";
    default:
      return "Unknown";
  }
}

void LevelSession::LoadLevel(engine::Engine& e, int levelNum, bool tutorialDone) {
  if (!e.HasScene(LevelScene::NAME)) RegisterGameScenes(e);
  if (tutorialDone) e.preferences().SetInt(GameManager::KEY_TUTORIAL_DONE, 1);
  // The level number is static state, so it is set before the scene loads.
  GameManager::levelNum = levelNum;
  e.LoadScene(LevelScene::NAME);
  e.Tick();
}

double LevelSession::PiecesReadySeconds(int shown) {
  // One pop delay is counted per piece: 3 pieces give 0.5 + 0.2 * 3 + 0.5 + 0.05 = 1.65 seconds.
  return POP_START_DELAY + POP_DELAY * shown + CONNECT_DELAY + SETTLE;
}

int LevelSession::ShownPieces(const GameManager& manager) {
  int shown = 0;
  for (engine::GameObject* child : manager.nodeFloatingPaths->Children()) {
    if (child->ActiveSelf() && child->GetComponent<Path>()) ++shown;
  }
  return shown;
}

LevelSession::LevelSession(platform::HeadlessDriver& driver, int levelNum) : driver_(driver) {
  engine::Engine& e = driver_.engine();
  LoadLevel(e, levelNum);
  double loaded = e.clock().exactTime;
  std::vector<GameManager*> managers = e.scene().FindAll<GameManager>();
  // A level the game refuses leaves for the level selector in the next frame, its manager
  // with it.
  if (managers.size() != 1 || e.ActiveSceneName() != LevelScene::NAME || !managers.front()->levelFile.problem.empty()) {
    // Leaving manager_ unset is what makes Loaded() return false.
    return;
  }
  manager_ = managers.front();
  level_ = manager_->levelFile.level;  // as the scene read it
  driver_.Until(loaded + PiecesReadySeconds(ShownPieces(*manager_)));
  // The scene may have gone during the wait, so the reference is tested again before use.
  if (!manager_) return;

  // Undoes the world's turn, so the sides come out in the board's frame whatever the starting yaw.
  glm::quat toBoard = glm::inverse(manager_->world->transform().Rotation());
  for (engine::GameObject* child : manager_->nodeFloatingPaths->Children()) {
    Path* path = child->GetComponent<Path>();
    if (!child->ActiveSelf() || !path) continue;
    OfferedPiece piece{path, child->name, "", 0};
    glm::vec3 centre = child->transform().Position();
    for (Connector* c : e.scene().FindAll<Connector>(child)) {
      // Each connector's offset from the piece's centre points at one open side, and the sides are
      // gathered as bits.
      piece.sides |= LevelSolver::SideTowards(toBoard * (c->transform().Position() - centre));
    }
    piece.shape = ShapeOf(piece.sides);
    offered_.push_back(piece);
  }
}

SolverLevel LevelSession::Model() const {
  const Data::Base& s = level_.startPoint;
  const Data::Base& t = level_.endPoint;
  SolverLevel model{LevelSolver::FeedOf(s.x, s.y, s.rot), LevelSolver::FeedOf(t.x, t.y, t.rot), {}};
  // Keeps the order of offered_, so a placement's piece index also indexes Offered().
  for (const OfferedPiece& p : offered_) model.pieces.push_back({p.name, p.sides});
  // The rocks where the scene shows them.
  if (const BoardRocks* rocks = manager_->boardRocks.Get()) {
    for (const engine::GameObject* rock : rocks->gameObject().Children()) {
      model.blocked.push_back(LevelSolver::CellAt(rocks->transform().InverseTransformPoint(rock->transform().Position())));
    }
  }
  return model;
}

glm::vec3 LevelSession::WorldCentreOf(BoardCell cell) const {
  // Uses the world's present transform, so a stored result goes stale once the world turns.
  return manager_->world->transform().TransformPoint(LevelSolver::CentreOf(cell));
}

void LevelSession::Lay(const OfferedPiece& piece, BoardCell cell, int quarterTurns) {
  piece.path->Place(manager_->nodeWorldPaths.Get(), WorldCentreOf(cell));
  piece.path->Rotate(90.0f * static_cast<float>(quarterTurns));
}

bool LevelSession::RunWinCheck() {
  // Lines left by an earlier check would otherwise end the wait at once and could pass for a win.
  ClearDebugText();
  driver_.Frames(1);  // overlaps of pieces laid since the last frame
  manager_->RotatePathRight();
  double until = driver_.engine().clock().exactTime + CHECK_WAIT;
  while (!WinCheckRan() && driver_.engine().clock().exactTime < until) driver_.Frames(1);
  // Also false when the wait timed out; WinCheckRan() tells that from a check that ran without a
  // win.
  return HasDebugLine(WIN_LINE);
}

std::vector<std::string> LevelSession::DebugLines() {
  std::vector<std::string> lines;
  GuiDebugger* overlay = GuiDebugger::Instance.Get();
  if (!overlay || !overlay->text) return lines;
  std::istringstream in(overlay->text->text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool LevelSession::HasDebugLine(std::string_view line) {
  // Asked every frame while a level plays: search the text in place rather than split it.
  GuiDebugger* overlay = GuiDebugger::Instance.Get();
  if (!overlay || !overlay->text) return false;
  const std::string_view text = overlay->text->text;
  for (std::size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
    const std::size_t end = at + line.size();
    // Only a whole line counts: a match must be bounded by a newline or an end of the text, so
    // "Done" is not found in "Not Done".
    if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\n')) return true;
  }
  return false;
}

void LevelSession::ClearDebugText() {
  GuiDebugger* overlay = GuiDebugger::Instance.Get();
  if (overlay && overlay->text) overlay->text->text.clear();
}

bool LevelSession::WinCheckRan() const { return HasDebugLine(CHECK_LINE); }

bool LevelSession::RouteJoinsBases() {
  std::vector<Waypoint*> route = RouteSearch::Between(*manager_->startPoint, *manager_->endPoint);
  BasePath* start = manager_->startPoint->GetComponent<BasePath>();
  BasePath* end = manager_->endPoint->GetComponent<BasePath>();
  // The size test comes first, so front() and back() are never called on an empty route.
  return route.size() >= 2 && start && end && route.front() == start->centerWaypoint.Get() &&
         route.back() == end->centerWaypoint.Get();
}

}  // namespace tools
