// What a level scene does once its road is complete, and its two ways out. On success the
// level is reported, every control is hidden and locked, the camera shakes with the impact
// sound, and a second later the theme's celebration starts, which shows the win panel near
// its end. The panel's control raises the progress and leaves for the level selector; the
// pause control leaves for the lobby.
//
//   WinFlow::Succeed(manager);                        // the win check labelled the end base
//   WinFlow::PlayWinningAnimation(manager);           // then
//   manager.StartRoutine(WinFlow::WinningAnimationSequence(manager, showWinPanel));
//   manager.StartRoutine(WinFlow::Leave(manager, "Lobby"));
//
// Each call is one step; GameManager makes them in this order. Nothing here clears isWinning
// or gives input back: the scene ends with the level won.
#pragma once
#include <functional>

#include "engine/core/routine.h"

class PlayState;

struct WinFlow {
  static constexpr const char* SCENE_LEVEL_SELECTOR = "LevelSelector";
  static constexpr const char* SCENE_LOBBY = "Lobby";
  static constexpr float SHAKE_DURATION = 0.5f;
  static constexpr float CELEBRATION_DELAY = 1;
  static constexpr float LEAVE_FADE_SPEED = 1;

  // Report, hide the interface and the tutorial highlight.
  static void Succeed(PlayState& manager);
  // Hide the controls and the floating pieces, lock input.
  static void PlayWinningAnimation(PlayState& manager);
  // The celebration's lead-in, then the celebration, which calls `showWin` near its end.
  static engine::Routine WinningAnimationSequence(PlayState& manager, std::function<void()> showWin);
  // The progress rule and the rate-prompt flag; false when the player already moves on.
  static bool RaiseProgress(PlayState& manager);
  // Magic sound, interface off, fade to opaque, then the scene.
  static engine::Routine Leave(PlayState& manager, const char* scene);
};
