// The level check's verdict on a record and, when it can be played, how hard it is, worked out
// one part at a time: a screen that shows the verdict live calls Step once a frame and never
// waits for the whole search (the check, the solve, then the measure).
//
//   VerdictSearch search(record);
//   if (search.Step()) Show(search.Result());   // true once the verdict is complete
//
// LevelDifficulty::Judge runs the same steps to the end at once.
#pragma once
#include "game/board/level_difficulty.h"
#include "game/level/level.h"

class VerdictSearch {
 public:
  static constexpr int STEPS = 3;

  explicit VerdictSearch(Data::Level record) : record(std::move(record)) {}

  // Does the next part; true once the verdict is complete (and on every call after).
  bool Step();
  bool Done() const { return step >= STEPS; }
  // Complete once Done.
  const LevelDifficulty::Verdict& Result() const { return verdict; }

 private:
  Data::Level record;
  SolverLevel model;
  LevelDifficulty::Verdict verdict;
  int step = 0;
};
