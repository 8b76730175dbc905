/*
 * Filters swipes by keeping two lists of finger ids, filled when a finger lands and read by the
 * ignoreIf test given to the touch input. Swipes that pass reach GameManager::HandleFingerSwipe.
 * OnEnable installs the settings and two handlers, and OnDisable takes them out and empties the
 * lists.
 */
#include "game/play/world_swipe_detector.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/board/path.h"
#include "input/touch_input.h"

void WorldSwipeDetector::OnEnable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
  previousSettings = input->swipeSettings;
  input->swipeSettings = {.minimumDistance = MINIMUM_DISTANCE,
                          .maximumDuration = MAXIMUM_DURATION,
                          .ignoreStartedOverGui = true,
                          .ignoreIf = [this](const touch::Finger& f) { return StartedOnPiece(f) || SharedTheScreen(f); }};
  fingerDownToken = input->onFingerDown.Add([this](touch::Finger& f) { RememberStart(f); });
  swipeToken = input->onSwipe.Add([this](const touch::Finger&, glm::vec2 delta) {
    if (GameManager* manager = gameManager.Get()) manager->HandleFingerSwipe(delta);
  });
}

void WorldSwipeDetector::OnDisable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
  input->onFingerDown.Remove(fingerDownToken);
  input->onSwipe.Remove(swipeToken);
  // The installed ignoreIf captures this component, so putting the old settings back also stops
  // the input from holding a pointer to it.
  input->swipeSettings = previousSettings;
  fingersStartedOnPiece.clear();
  fingersNotAlone.clear();
}

void WorldSwipeDetector::RememberStart(const touch::Finger& finger) {
  // Marks outlive the touch that made them, so a new touch with the same id must start unmarked or
  // it would inherit the old verdict.
  std::erase(fingersStartedOnPiece, finger.index);
  std::erase(fingersNotAlone, finger.index);
  // The new finger is already listed: with any other one down, every finger now down is part
  // of a many-finger gesture for the rest of its life.
  const std::vector<touch::Finger*> down = touch::TouchInput::Find(engine())->GetFingers();
  if (down.size() > 1) {
    for (const touch::Finger* f : down) {
      // With finger 0 already down, finger 1 landing marks both. If finger 2 then joins them, only
      // 2 is added.
      if (!SharedTheScreen(*f)) fingersNotAlone.push_back(f->index);
    }
  }
  engine::RaycastHit hit;
  if (!engine().physics().Raycast(gameObject().scene(), finger.GetRay(engine()), hit)) return;
  if (hit.object && hit.object->GetComponent<Path>()) fingersStartedOnPiece.push_back(finger.index);
}

bool WorldSwipeDetector::StartedOnPiece(const touch::Finger& finger) const {
  return std::find(fingersStartedOnPiece.begin(), fingersStartedOnPiece.end(), finger.index) !=
         fingersStartedOnPiece.end();
}

bool WorldSwipeDetector::SharedTheScreen(const touch::Finger& finger) const {
  return std::find(fingersNotAlone.begin(), fingersNotAlone.end(), finger.index) != fingersNotAlone.end();
}
