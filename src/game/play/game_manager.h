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
// The controller holds the level's state and names its operations; the work behind them
// lives in one unit per job: LevelLoading, TutorialFlow, FingerGestures, PinchZoom,
// TurnSequences, WinFlow, and the board's ConnectorWalk for the win check.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/level/level_file.h"
#include "input/event_list.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine
namespace touch {
class Finger;
}  // namespace touch
class Character;
class Connector;
class Fader;
class GameCamera;
class Path;
class ThemeManager;

class GameManager : public engine::Component {
 public:
  // Seconds between two steps of the world turn and the symbol blink.
  static constexpr float ANIM_DELAY = 0.01f;
  // Seconds one world quarter-turn lasts, and each half of the symbol blink.
  static constexpr float WORLD_ROT_TIME = 0.3f;
  // Preferences key of the tutorial flag: 1 once the player has finished the tutorial.
  static constexpr const char* KEY_TUTORIAL_DONE = "key_tutorial_done";
  // The level the level scene plays; written before the scene loads, kept across loads.
  static inline std::int32_t levelNum = 1;

  std::string_view TypeName() const override { return "GameManager"; }

  // Touches on pieces and turns are accepted only while set.
  bool interactable = false;

  // Set in the scene.
  engine::Ref<GameCamera> gameCamera;
  engine::Ref<ThemeManager> themeManager;
  engine::Ref<engine::GameObject> guiPathMode;   // shown while a piece is selected
  engine::Ref<engine::GameObject> guiWorldMode;  // shown while none is
  engine::Ref<engine::GameObject> guiWin;        // the win panel
  engine::Ref<engine::GameObject> guiMaster;     // the whole in-play interface
  engine::Ref<engine::Text> textLevel;           // the level caption
  engine::Ref<Fader> fader;
  engine::Ref<Character> character;
  engine::Ref<engine::GameObject> world;              // turns; holds the placed pieces and bases
  engine::Ref<engine::GameObject> nodeFloatingPaths;  // one piece per direct child
  engine::Ref<engine::GameObject> nodeWorldPaths;
  engine::Ref<engine::GameObject> nodeWorldBases;
  engine::Template templateBase1;
  engine::Template templateBase2;
  engine::Template templateBase3;
  std::vector<engine::Ref<engine::SpriteRenderer>> symbols;  // glimmer on every world turn
  engine::Ref<engine::GameObject> tutorialSwipe;       // carries an Animator
  engine::Ref<engine::GameObject> tutorialSwipeImage;
  engine::Ref<engine::GameObject> tutorialDrag;        // carries an Animator
  engine::Ref<engine::GameObject> tutorialPath;        // the highlight where the first piece goes
  // The level file of levelNum, read once by the scene's builder, which laid out the offered
  // pieces from it; the start-up builds the bases from it.
  LevelFile levelFile;

  // Nothing in world mode.
  engine::Ref<Path> selectedPath;
  // Filled by the level loading.
  engine::Ref<engine::GameObject> startPoint;
  engine::Ref<engine::GameObject> endPoint;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void SwitchToWorldMode();
  void SwitchToPathMode(Path& path);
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

  // Accepted presses and turns so far: any change means the player made a move.
  std::int32_t MoveCount() const { return pickUpPathCount + rotatePathCount + rotateWorldCount; }
  // The win check found the road from the start to the end base: the level is solved.
  bool IsWinning() const { return isWinning; }
  // Input is open to ordinary play: no lock, no tutorial step, not won, not being left.
  bool AcceptsPlay() const {
    return interactable && !isWinning && !isGoingToNextLevel && !isRestarting && !onTutorialSwipe && !onTutorialDrag;
  }

 private:
  friend struct GameManagerTestAccess;
  friend struct LevelLoading;
  friend struct TutorialFlow;
  friend struct FingerGestures;
  friend struct PinchZoom;
  friend struct TurnSequences;
  friend struct WinFlow;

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

  bool onTutorialSwipe = false;
  bool onTutorialDrag = false;
  engine::Plane plane;
  bool pinching = false;
  float lastPinchingDistance = 0;
  bool isWinning = false;
  bool isGoingToNextLevel = false;
  bool isRestarting = false;
  float startTime = 0;
  std::int32_t rotateWorldCount = 0;
  std::int32_t rotatePathCount = 0;
  std::int32_t pickUpPathCount = 0;
  // The finger that picked up the selected piece, while it is down, and where and since when
  // it has been held still.
  std::optional<int> draggingFinger;
  glm::vec2 holdAnchor{0};
  float holdSince = 0;

  touch::EventToken fingerDownToken = 0;
  touch::EventToken fingerUpdateToken = 0;
  touch::EventToken fingerUpToken = 0;
};
