// The one verdict on whether a level can be played, wherever the level comes from: a level
// file, a shared code, the workshop. The loader, the level checker, codes and the workshop all
// ask it, so a level is refused the same way, in the same words, everywhere.
//
//   Data::Level level;
//   std::optional<LevelCheck::Problem> problem = LevelCheck::Read(text, level);
//   if (!problem) problem = LevelCheck::Check(level);
//   if (problem) log.Error("Cannot play level file " + path + ": " + problem->Text());
//
// Read is the strict read of a level's text: one JSON object and nothing after it, no NUL
// byte, every known key of its type. Unknown keys are ignored and missing keys keep their
// defaults, except that a rock names both its column and its row. Check judges a record,
// however it was made: yaws in quarter turns, base templates it knows, each built base off the
// board and feeding a board cell, no two on one pad, rocks on distinct board cells that no
// base leads to, a piece offered, a road the offered pieces can lay round the rocks, and not
// solved before the first move.
//
// Each Reason has one wording, a sentence for players, in level_check.cpp; a new rule adds a
// Reason and its sentence there, and a new record field adds its shape to the strict read.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/level_solver.h"
#include "game/level/level.h"

class LevelCheck {
 public:
  enum class Reason {
    NUL_BYTE,            // the text holds a NUL byte
    NOT_ONE_OBJECT,      // not JSON, not an object, or text after it
    WRONG_TYPE,          // details: field, what it must be
    MISSING,             // details: field
    OUT_OF_RANGE,        // details: field
    UNKNOWN_TEMPLATE,    // details: base, its name
    WORLD_YAW,           // details: degrees
    BASE_YAW,            // details: base, degrees
    BASE_FEEDS_NO_CELL,  // details: base
    BASE_ON_BOARD,       // details: base
    SHARED_PAD,          // details: base, other base
    ROCK_TWICE,          // details: column, row
    ROCK_ON_FED_CELL,    // details: base
    NO_PIECE,
    SOLVED_AT_START,
    NO_ROAD,
  };

  struct Problem {
    Reason reason;
    std::vector<std::string> details;  // fill the reason's wording, in order

    // The reason's sentence with its details, e.g. "The end base stands on the board."
    std::string Text() const;
    bool operator==(const Problem&) const = default;
  };

  // A base's x and y, and any yaw, lie within these bounds; beyond them a value is out of
  // range (and 3 * x can never overflow).
  static constexpr int MAX_BASE_CELL = 100;
  static constexpr int MAX_YAW = 360;

  // Reads the text into `out` (a fresh record; untouched unless the text reads).
  static std::optional<Problem> Read(std::string_view text, Data::Level& out);
  // The first thing that keeps the record from being played, or nothing.
  static std::optional<Problem> Check(const Data::Level& level);
  // What the solver's answer for a level's pieces says against playing it, or nothing.
  static std::optional<Problem> RoadProblem(const SolverResult& result);
  // The first key of a text that reads which no record field reads ("startPoint.rotation"),
  // or "" when there is none: ignored by the game, most likely a slip of its author.
  static std::string UnknownKey(std::string_view text);
  // The reason's sentence, with a "{}" for each detail.
  static const char* Wording(Reason reason);
};
