// What a level scene does once its road is complete, and its two ways out. On success the
// level is reported, every control is hidden and locked, the camera shakes with the impact
// sound, and a second later the theme's celebration starts, which shows the win panel near
// its end. The panel's control raises the progress and leaves for the level selector; the
// pause control leaves for the lobby.
//
//   WinFlow::Succeed(manager);                        // the win check labelled the end base
//   manager.StartRoutine(WinFlow::Leave(manager, "Lobby"));
//
// Nothing here clears isWinning or gives input back: the scene ends with the level won.
#pragma once
#include "engine/core/routine.h"

class GameManager;

struct WinFlow {
  static constexpr const char* SCENE_LEVEL_SELECTOR = "LevelSelector";
  static constexpr const char* SCENE_LOBBY = "Lobby";
  static constexpr float SHAKE_DURATION = 0.5f;
  static constexpr float CELEBRATION_DELAY = 1;
  static constexpr float LEAVE_FADE_SPEED = 1;

  // Report, hide the interface and the tutorial highlight, then PlayWinningAnimation.
  static void Succeed(GameManager& manager);
  // Hide the controls and the floating pieces, lock input, start the celebration's lead-in.
  static void PlayWinningAnimation(GameManager& manager);
  static engine::Routine WinningAnimationSequence(GameManager& manager);
  // The progress rule and the rate-prompt flag; false when the player already moves on.
  static bool RaiseProgress(GameManager& manager);
  // Magic sound, interface off, fade to opaque, then the scene.
  static engine::Routine Leave(GameManager& manager, const char* scene);
};
