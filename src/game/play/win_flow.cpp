/*
 * Carries a won level from its last move to the next scene, keeping its state in the PlayState
 * that each function is given. WinningAnimationSequence and Leave are routines that suspend at
 * co_await, so that PlayState must outlive them. The flag isGoingToNextLevel makes RaiseProgress
 * turn a repeated call away. A made level is left out of reports and progress and returns to the
 * scene it names.
 */
#include "game/play/win_flow.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/set_active.h"
#include "engine/services/preferences.h"
#include "engine/view/camera.h"
#include "game/activity/sdk_manager.h"
#include "game/audio/sound_manager.h"
#include "game/board/character.h"
#include "game/board/path.h"
#include "game/effects/fader.h"
#include "game/effects/shaking_camera.h"
#include "game/frontend/constant.h"
#include "game/frontend/level_selector_manager.h"
#include "game/frontend/progress_reader.h"
#include "game/play/game_camera.h"
#include "game/play/play_state.h"
#include "game/theme/theme_manager.h"

void WinFlow::Succeed(PlayState& m) {
  const float timeUsed = m.engine().clock().time - m.startTime;
  // A made level has no level number to report.
  Tidewren::SdkManager* sdk = m.madeLevel ? nullptr : Tidewren::SdkManager::Instance().Get();
  if (sdk) {
    sdk->SubmitLevelCompleteActivity(PlayState::levelNum, timeUsed, m.rotateWorldCount, m.rotatePathCount,
                                     m.pickUpPathCount);
  }
  engine::SetActive(m.guiMaster, false);
  engine::SetActive(m.tutorialPath, false);
}

void WinFlow::PlayWinningAnimation(PlayState& m) {
  engine::SetActive(m.guiWorldMode, false);
  engine::SetActive(m.guiPathMode, false);
  engine::SetActive(m.nodeFloatingPaths, false);
  if (Path* selected = m.selectedPath.Get()) {
    // A piece still under its finger (a turn closed the road mid-drag) is set down on its
    // cell, as the lift that the win now ignores would have done.
    if (m.draggingFinger) {
      selected->SnapPosition();
      selected->HideOpenSides();
    }
    selected->HideSelector();
  }
  // Cleared only now, because the block above reads it to tell whether the piece was still held.
  m.draggingFinger.reset();
  m.selectedPath = nullptr;
  m.character->StopStaring();
  m.gameCamera->controlEnabled = false;
  m.interactable = false;
  m.isWinning = true;
}

// showWin is taken by value: the routine suspends for CELEBRATION_DELAY before using it, and a
// reference could by then point at a callback that is gone.
engine::Routine WinFlow::WinningAnimationSequence(PlayState& m, std::function<void()> showWin) {
  engine::Camera* camera = engine::Camera::Main(m.gameObject().scene());
  if (ShakingCamera* shaker = camera ? camera->GetComponent<ShakingCamera>() : nullptr) {
    shaker->shakeDuration = SHAKE_DURATION;
  }
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundImpact();
  co_await engine::WaitForSeconds{CELEBRATION_DELAY};
  m.themeManager->PlayWinningAnimation(*m.startPoint, *m.endPoint, std::move(showWin));
  co_await engine::WaitForFrame{};
}

bool WinFlow::RaiseProgress(PlayState& m) {
  if (m.isGoingToNextLevel) return false;
  m.isGoingToNextLevel = true;
  if (m.madeLevel) return true;
  const int level = PlayState::levelNum;
  LevelSelectorManager::showRatePanel = level % 2 == 0;
  engine::Preferences& preferences = m.engine().preferences();
  const int unlocked = ProgressReader::MaxUnlockedLevel(m.engine());
  // Only a first completion moves the limit: with 5 unlocked, winning 5 stores 6, while replaying
  // 3 writes nothing. A win at MAX_POSSIBLE_LV stores nothing either.
  if (unlocked < level + 1 && level + 1 <= Constant::MAX_POSSIBLE_LV) {
    preferences.SetInt(Constant::KEY_MAX_UNLOCKED_LV, level + 1);
    preferences.Save();
  }
  return true;
}

// The scene name is kept as a bare pointer across the fade, so its text must live that long; the
// SCENE_ constants do.
engine::Routine WinFlow::Leave(PlayState& m, const char* scene) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundMagic1();
  engine::SetActive(m.guiMaster, false);
  m.fader->SetTransparent();
  co_await engine::WaitFor{m.fader->StartFadeIn(LEAVE_FADE_SPEED)};
  if (m.madeLevel) {
    // Back where the player came from, and the level is done with.
    MadeLevel::current.reset();
    // Overrides the caller's scene. The name is read from the PlayState's madeLevel, as current
    // has just been emptied.
    scene = m.madeLevel->returnScene.c_str();
  }
  m.engine().LoadScene(scene);
}
