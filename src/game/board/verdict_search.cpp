/*
 * Works out a level's verdict in stages, with step naming the next one and the model and solver
 * result kept between calls for the final measure.
 */
#include "game/board/verdict_search.h"

#include "game/board/level_model.h"

bool VerdictSearch::Step() {
  switch (step) {
    case 0:
      verdict.problem = LevelCheck::Check(record);
      // A problem skips the solve and the measure, so result and difficulty keep their initial
      // values.
      step = verdict.problem ? STEPS : 1;
      break;
    case 1:
      model = LevelModel::FromRecord(record);
      verdict.result = LevelSolver::Solve(model);
      step = 2;
      break;
    case 2: {
      std::optional<BaseFeed> middle;
      if (const Data::Base& m = record.middlePoint; m.enabled) middle = LevelSolver::FeedOf(m.x, m.y, m.rot);
      verdict.difficulty = LevelDifficulty::Measure(model, verdict.result, middle);
      step = STEPS;
      break;
    }
    default:
      break;
  }
  return Done();
}
