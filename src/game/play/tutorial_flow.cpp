/*
 * Runs the tutorial as two stages held in PlayState flags: SetUp starts the swipe stage,
 * SwipeToDrag moves to the drag stage when a world turn ends, and Finish closes it and saves that
 * it is done. Only Finish writes the preference, so a tutorial left halfway starts over next time.
 */
#include "game/play/tutorial_flow.h"

#include "engine/engine.h"
#include "engine/scene/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/set_active.h"
#include "engine/services/preferences.h"
#include "game/play/play_state.h"

namespace {

void FireTrigger(const engine::Ref<engine::GameObject>& object, const char* trigger) {
  engine::GameObject* o = object.Get();
  if (auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace

engine::Routine TutorialFlow::SetUp(PlayState& m) {
  // A made level is played by someone who knows the game: it never teaches.
  if (m.madeLevel || m.engine().preferences().GetInt(PlayState::KEY_TUTORIAL_DONE, 0) == 1) {
    m.onTutorialSwipe = false;
    m.onTutorialDrag = false;
    co_return;
  }
  // Input stays off through both delays; TurnSequences::World refuses to start meanwhile, so the
  // swipe stage cannot end before its card is shown.
  m.interactable = false;
  // One instruction at a time: the cards say what to do while the tutorial runs.
  engine::SetActive(m.worldHint, false);
  m.onTutorialSwipe = true;
  m.onTutorialDrag = false;
  co_await engine::WaitForSeconds{STEP_DELAY};
  engine::SetActive(m.tutorialSwipe, true);
  co_await engine::WaitForSeconds{STEP_DELAY};
  engine::SetActive(m.tutorialSwipeImage, true);
  m.interactable = true;
}

void TutorialFlow::SwipeToDrag(PlayState& m) {
  m.onTutorialSwipe = false;
  m.onTutorialDrag = true;
  engine::SetActive(m.tutorialPath, true);
  FireTrigger(m.tutorialSwipe, TRIGGER_SLIDE_OUT);
  engine::SetActive(m.tutorialDrag, true);
}

void TutorialFlow::Finish(PlayState& m) {
  m.onTutorialDrag = false;
  FireTrigger(m.tutorialDrag, TRIGGER_SLIDE_OUT);
  engine::SetActive(m.worldHint, true);
  m.engine().preferences().SetInt(PlayState::KEY_TUTORIAL_DONE, 1);
  m.engine().preferences().Save();
}
