#include "game/play/world_swipe_detector.h"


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
                          .ignoreIf = [this](const touch::Finger& f) { return Ignored(f); }};
  // Fingers already down (held through the scene's start) count as not alone if there are several.
  const std::vector<touch::Finger*> down = input->GetFingers();
  for (const touch::Finger* f : down) starts[f->index] = {.sharedScreen = down.size() > 1};
  fingerDownToken = input->onFingerDown.Add([this](touch::Finger& f) { RememberStart(f); });
  // The swipe test comes after onFingerUp in the same frame: the start is forgotten only in Update.
  fingerUpToken = input->onFingerUp.Add([this](touch::Finger& f) { lifted.push_back(f.index); });
  swipeToken = input->onSwipe.Add([this](const touch::Finger&, glm::vec2 delta) {
    if (GameManager* manager = gameManager.Get()) manager->HandleFingerSwipe(delta);
  });
}

void WorldSwipeDetector::OnDisable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
  input->onFingerDown.Remove(fingerDownToken);
  input->onFingerUp.Remove(fingerUpToken);
  input->onSwipe.Remove(swipeToken);
  input->swipeSettings = previousSettings;
  starts.clear();
  lifted.clear();
}

void WorldSwipeDetector::Update() {
  for (const int index : lifted) starts.erase(index);
  lifted.clear();
}

void WorldSwipeDetector::RememberStart(const touch::Finger& finger) {
  Start start;
  // With another finger down, both are part of a many-finger gesture for the rest of their
  // lives. Only a finger that was alone until now can still be unmarked, and it is then the
  // only one remembered: every other one was marked when it met company.
  if (!starts.empty()) {
    start.sharedScreen = true;
    if (starts.size() == 1) starts.begin()->second.sharedScreen = true;
  }
  engine::RaycastHit hit;
  start.onPiece = engine().physics().Raycast(gameObject().scene(), finger.GetRay(engine()), hit) && hit.object &&
                  hit.object->GetComponent<Path>();
  starts[finger.index] = start;
}

bool WorldSwipeDetector::Ignored(const touch::Finger& finger) const {
  const auto found = starts.find(finger.index);
  return found != starts.end() && (found->second.onPiece || found->second.sharedScreen);
}
