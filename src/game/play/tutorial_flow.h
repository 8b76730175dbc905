// The first-play tutorial of a level scene: a swipe hint, then after the first world turn a
// drag hint, done for good with the first drop. It runs in every level until the flag under
// PlayState::KEY_TUTORIAL_DONE is 1.
//
//   manager.StartRoutine(TutorialFlow::SetUp(manager));    // start-up
//   TutorialFlow::SwipeToDrag(manager);                     // end of a world turn, while on the swipe step
//   TutorialFlow::Finish(manager);                          // a drop, while on the drag step
//
// While the hint waits to show, input is locked; the hint panels are never deactivated:
// their "SlideOut" animation takes them out of view.
#pragma once
#include "engine/core/routine.h"

class PlayState;

struct TutorialFlow {
  static constexpr const char* TRIGGER_SLIDE_OUT = "SlideOut";
  static constexpr float STEP_DELAY = 1;

  static engine::Routine SetUp(PlayState& manager);
  static void SwipeToDrag(PlayState& manager);
  static void Finish(PlayState& manager);
};
