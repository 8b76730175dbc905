// One level loaded in the real level scene of a headless engine, ready for play: the tutorial
// marked done, every offered piece popped in and joining roads. It reads the offered pieces
// off the scene, models the level for the solver, and reports what the game's own win check
// and route search made of the board.
//
//   platform::HeadlessDriver driver;          // the harness's defaults: 1/60 s, offline
//   LevelSession session(driver, 12);        // plays "Levels/lv12", waits for the pop-in
//   SolverResult plan = LevelSolver::Solve(session.Model());
//   for (const Placement& p : plan.solution.placements)
//     session.Lay(session.Offered()[p.piece], p.cell, p.quarterTurns);
//   session.RunWinCheck() && session.RouteJoinsBases();
//
// Its static half serves tests that drive the scene themselves: LoadLevel, the pop-in's end
// and the debug overlay's lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/board/path.h"
#include "game/board/waypoint.h"
#include "game/level/level.h"
#include "game/play/game_manager.h"
#include "game/board/level_solver.h"
#include "platform/headless/headless_driver.h"

namespace tools {

struct OfferedPiece {
  Path* path = nullptr;
  std::string name;
  std::string shape;   // ShapeOf(sides)
  unsigned sides = 0;  // open sides in the board's frame, as the piece would land now
};

class LevelSession {
 public:
  static constexpr const char* WIN_LINE = "Current Object == EndPoint. Done.";
  static constexpr const char* CHECK_LINE = "Enter CheckIfWin Method";

  // "Straight", "Corner", "Tee" or "Cross" for a piece's open sides; "Unknown" for others.
  static std::string ShapeOf(unsigned sides);

  // Loads the level scene playing `levelNum` (registering the game's scenes on first use) and
  // ticks once, so it is built and started. The tutorial is marked done, or with false the
  // stored flag is left as it is.
  static void LoadLevel(engine::Engine& e, int levelNum, bool tutorialDone = true);
  // Seconds from the scene's first frame until the last of `shown` offered pieces has popped
  // in and joins roads.
  static double PiecesReadySeconds(int shown);
  // The offered pieces: those left active under the floating node.
  static int ShownPieces(const GameManager& manager);
  // Every line written to the debug overlay, in order; none without an overlay.
  static std::vector<std::string> DebugLines();
  static bool HasDebugLine(std::string_view line);

  // Loads the level scene playing `levelNum` (registering the game's scenes on first use)
  // and waits until its last piece has popped in and joins roads.
  LevelSession(platform::HeadlessDriver& driver, int levelNum);

  GameManager& manager() { return *manager_; }
  // False when the scene did not come up as a level (the game refused it, or left for
  // another scene); nothing else may be asked then.
  bool Loaded() const { return static_cast<bool>(manager_); }
  const std::vector<OfferedPiece>& Offered() const { return offered_; }
  // The level for the solver, with the pieces as they would land now and the rocks where
  // they stand.
  SolverLevel Model() const;

  // A board cell's centre in the world, with the world turned as it is now.
  glm::vec3 WorldCentreOf(BoardCell cell) const;

  // Puts the piece on the cell with the game's own operations (no input), turned as asked.
  void Lay(const OfferedPiece& piece, BoardCell cell, int quarterTurns);
  // Lets the game's win check run on the board as it stands (a piece turn with none
  // selected) and waits for it; true when it wrote the win line.
  bool RunWinCheck();
  // Whether the latest RunWinCheck got as far as the check's first line.
  bool WinCheckRan() const;
  // The game's route search, once per scene: true when it leads from the start base's centre
  // waypoint to the end base's.
  bool RouteJoinsBases();

 private:
  // The game's own waits (GameManager's pop sequence, Path's popping), which it keeps private.
  static constexpr double POP_START_DELAY = 0.5;  // before the first pop
  static constexpr double POP_DELAY = 0.2;        // between two pops
  static constexpr double CONNECT_DELAY = 0.5;    // from a pop until the piece joins roads
  static constexpr double SETTLE = 0.05;          // a few frames more, so the last overlaps are in
  static constexpr double CHECK_WAIT = 1;         // longest wait for a piece turn and its check

  static void ClearDebugText();

  platform::HeadlessDriver& driver_;
  Data::Level level_;  // for the bases
  engine::Ref<GameManager> manager_;
  std::vector<OfferedPiece> offered_;
};

}  // namespace tools
