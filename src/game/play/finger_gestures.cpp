#include "game/play/finger_gestures.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/audio/sound_manager.h"
#include "game/board/path.h"
#include "game/play/play_state.h"
#include "game/play/tutorial_flow.h"
#include "input/finger.h"

namespace {

// The sound manager lives in the splash scene; a level started on its own plays no sound.
SoundManager* Sound() { return SoundManager::Instance.Get(); }

}  // namespace

bool FingerGestures::PressRefused(const PlayState& m) {
  return m.onTutorialSwipe || m.isWinning || !m.interactable || m.pinching || m.draggingFinger.has_value();
}

void FingerGestures::Down(PlayState& m, touch::Finger& finger) {
  if (m.onTutorialSwipe || m.isWinning || finger.isOverGui || !m.interactable || m.pinching) return;
  // A second finger while a piece is dragged neither selects nor deselects: the drag's own
  // lift still drops the piece on a cell or sends it home.
  if (m.draggingFinger && *m.draggingFinger != finger.index) return;
  engine::RaycastHit hit;
  const bool struck = m.engine().physics().Raycast(m.gameObject().scene(), finger.GetRay(m.engine()), hit);
  Path* piece = struck && hit.object ? hit.object->GetComponent<Path>() : nullptr;
  // A piece still waiting for its pop-in is invisible: a press there is a press on empty space.
  if (!piece || !piece->HasPopped()) {
    m.SwitchToWorldMode();
    return;
  }
  Press(m, *piece);
  m.draggingFinger = finger.index;
  m.holdAnchor = finger.screenPosition;
  m.holdSince = m.engine().clock().time;
}

void FingerGestures::Press(PlayState& m, Path& piece) {
  if (Path* previous = m.selectedPath.Get()) previous->HideOpenSides();
  if (piece.floating) piece.Place(m.nodeWorldPaths.Get(), m.LandingPoint());
  m.pickUpPathCount += 1;
  m.SwitchToPathMode(piece);
  piece.PlayRectEffectShrinkIn();
  if (SoundManager* sound = Sound()) sound->PlaySoundPickUpPath();
}

void FingerGestures::Update(PlayState& m, touch::Finger& finger) {
  // Only the finger that pressed the piece drags it: any other one, wherever it touches,
  // would pull the piece to its own point and, on its lift, drop it there.
  if (m.draggingFinger != finger.index) return;
  HoldStill(m, finger);
  if (m.isWinning || finger.isOverGui) return;
  if (m.guiWorldMode->ActiveSelf() || !m.guiPathMode->ActiveSelf()) return;
  const engine::Ray ray = finger.GetRay(m.engine());
  float enter = 0;
  if (!m.plane.Raycast(ray, enter)) return;
  if (Path* selected = m.selectedPath.Get()) selected->Move(ray.GetPoint(enter));
}

bool FingerGestures::Up(PlayState& m, touch::Finger& finger) {
  if (m.draggingFinger != finger.index) return false;
  m.draggingFinger.reset();
  Path* held = m.selectedPath.Get();
  if (held) held->HideOpenSides();
  // A lift over the interface is a control's press and leaves a resting piece alone; but a
  // drag that ends over a control still drops the piece like any other lift.
  if (finger.isOverGui && (!held || held->RestsOnCell())) return false;
  return SetDown(m);
}

bool FingerGestures::SetDown(PlayState& m) {
  if (m.isWinning || m.draggingFinger || !m.guiPathMode->ActiveSelf()) return false;
  if (m.onTutorialDrag) TutorialFlow::Finish(m);
  if (Path* selected = m.selectedPath.Get()) {
    selected->SnapPosition();
    selected->PlayRectEffectFloatUp();
  }
  if (SoundManager* sound = Sound()) sound->PlaySoundPlacePath();
  return true;
}

void FingerGestures::HoldStill(PlayState& m, const touch::Finger& finger) {
  Path* held = m.selectedPath.Get();
  if (!held) return;
  const float now = m.engine().clock().time;
  if (glm::distance(finger.screenPosition, m.holdAnchor) > HOLD_SLACK_PIXELS) {
    m.holdAnchor = finger.screenPosition;
    m.holdSince = now;
    held->HideOpenSides();
  } else if (now - m.holdSince >= HOLD_SECONDS) {
    held->ShowOpenSides();
  }
}
