// The controller of a level scene. It builds the level its scene read, keeps world mode (no
// piece selected) and path mode (one piece selected), turns the world and the selected piece,
// turns finger events into gestures and checks for a solved road after every drop and every
// piece turn, writing each step of the check to the debug overlay.
//
//   GameManager::levelNum = 7;              // before the level scene loads
//   manager.RotatePathRight();              // a path-mode control
//   manager.HandleFingerSwipe({300, 0});    // the scene's swipe detection: turns the world left
//
// Every handler tests its guards first, in a fixed order. `interactable` is the input lock:
// each turn clears it for its duration, so turns never overlap. Timed routines start at once
// and run to their first wait inside the call that starts them.
//
// The controller names the level's operations; the work behind them lives in one unit per
// job: LevelLoading, TutorialFlow, FingerGestures, PinchZoom, TurnSequences, WinFlow, and the
// board's ConnectorWalk for the win check. The fields those units share, and the mode
// switches, are declared in PlayState, which the controller is; the units see only that and
// never call the controller: it starts whatever follows their steps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object_template.h"
#include "game/level/base.h"
#include "game/play/play_state.h"
#include "input/event_list.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace touch {
class Finger;
}  // namespace touch
class Connector;

class GameManager : public PlayState {
 public:
  std::string_view TypeName() const override { return "GameManager"; }

  // Set in the scene: the win panel.
  engine::Ref<engine::GameObject> guiWin;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void PopPaths();
  void RemoveSelectedPath();
  void HandleFingerSwipe(glm::vec2 delta);
  void RotateWorldLeft();
  void RotateWorldRight();
  void RotatePathLeft();
  void RotatePathRight();
  // The win panel's control: progress raised once, then the level selector.
  void NextLevel();
  // The pause control: back to the lobby; every press starts one more way out.
  void ButtonPausePressed();
  // The restart control: covers the screen and plays the same level again from its very
  // start (pieces home, the board at the level's yaw, counters and timer from zero). Nothing
  // once the level is won or being left.
  void RestartLevel();
  // The keyboard's play, for players who cannot drag (see LevelKeys). Each is ignored
  // whenever a press would be. Select the next (step > 0) or previous piece as a press on it
  // does; move the selected one a cell the way a screen direction points (KeyboardPieces).
  void SelectNextPiece(int step);
  void MoveSelectedPiece(glm::vec2 screenDirection);
  // Sets the selected piece down as a lift does, the win check following, and with
  // `deselect` goes back to world mode. False when there was nothing to set down.
  bool SetDownSelectedPiece(bool deselect);
  // The system's back once the level is won: the win panel shows now, the celebration going
  // on behind it (its own call to show the panel then changes nothing). Nothing before the win.
  void SkipToWinPanel();

  // Accepted presses and turns so far: any change means the player made a move.
  std::int32_t MoveCount() const { return pickUpPathCount + rotatePathCount + rotateWorldCount; }
  // The win check found the road from the start to the end base: the level is solved.
  bool IsWinning() const { return isWinning; }
  // The first-play tutorial is on its swipe or its drag step.
  bool OnTutorial() const { return onTutorialSwipe || onTutorialDrag; }
  // Input is open to ordinary play: no lock, no tutorial step, not won, not being left.
  bool AcceptsPlay() const {
    return interactable && !isWinning && !isGoingToNextLevel && !isRestarting && !OnTutorial();
  }

 private:
  friend struct GameManagerTestAccess;

  static constexpr float FADE_OUT_SPEED = 0.2f;
  static constexpr float POP_START_DELAY = 0.5f;
  static constexpr float POP_DELAY = 0.2f;
  static constexpr float CHECK_DELAY = 0.1f;
  static constexpr float RESTART_FADE_SPEED = 1;

  // Level loading. False when the level file cannot be played: it has then logged why and
  // asked for the level selector, and built nothing.
  bool LoadLevelFromFile();
  engine::GameObject* CreateBase(const Data::Base& baseData);
  const engine::Template* BaseTemplateByName(const std::string& name) const;

  engine::Routine SetUpTutorialsIfNeeded();
  engine::Routine PopPathsSequence();

  void HandleFingerDown(touch::Finger& finger);
  void HandleFingerUpdate(touch::Finger& finger);
  void HandleFingerUp(touch::Finger& finger);
  void PinchStep();

  engine::Routine RoateWorldLeftSequnce();
  engine::Routine RoateWorldRightSequnce();
  engine::Routine BlinkSymbols();
  engine::Routine RotatePathLeftSequnce();
  engine::Routine RotatePathRightSequnce();

  engine::Routine RestartSequence();

  engine::Routine CheckIfWinDelayed();
  void CheckIfWin();
  std::vector<Connector*> GetConnectors(engine::GameObject& go) const;
  // The one place where a solved level goes on: the check has labelled the end base.
  void OnLevelSolved();
  void PlayWinningAnimation();
  // The celebration's callback.
  void ShowGuiWin();
  engine::Routine WinningAnimationSequence();
  engine::Routine NextLevelSequence();
  engine::Routine LobbySequence();

  bool isRestarting = false;

  touch::EventToken fingerDownToken = 0;
  touch::EventToken fingerUpdateToken = 0;
  touch::EventToken fingerUpToken = 0;
};
