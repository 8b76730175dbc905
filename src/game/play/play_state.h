// What the play units of a level scene share: the scene's references, the level's state and
// the two mode switches. GameManager is the one PlayState; the units (LevelLoading,
// TutorialFlow, FingerGestures, KeyboardPieces, PinchZoom, TurnSequences, WinFlow) take it as
// a PlayState&, so none of them includes the controller that calls them, and none calls it
// back: what follows a unit's step (a win check, the next step of the win) is the
// controller's to start.
//
//   manager.SwitchToPathMode(path);         // the piece's selector shows, the camera holds still
//   manager.SwitchToWorldMode();            // no piece selected
//   PinchZoom::Step(manager);               // a unit reads and writes the fields below
//
// The fields keep their GameManager names: they are its fields, set by the scene and read by
// tests through it. State that only the controller itself touches stays in GameManager.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/level/level_file.h"
#include "game/play/made_level.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class BoardRocks;
class Character;
class Fader;
class GameCamera;
class Path;
class ThemeManager;

class PlayState : public engine::Component {
 public:
  // Seconds between two steps of the world turn and the symbol blink.
  static constexpr float ANIM_DELAY = 0.01f;
  // Seconds one world quarter-turn lasts, and each half of the symbol blink.
  static constexpr float WORLD_ROT_TIME = 0.3f;
  // Preferences key of the tutorial flag: 1 once the player has finished the tutorial.
  static constexpr const char* KEY_TUTORIAL_DONE = "key_tutorial_done";
  // The level the level scene plays; written before the scene loads, kept across loads.
  static inline std::int32_t levelNum = 1;

  // Touches on pieces and turns are accepted only while set.
  bool interactable = false;

  // Set in the scene.
  engine::Ref<GameCamera> gameCamera;
  engine::Ref<ThemeManager> themeManager;
  engine::Ref<engine::GameObject> guiPathMode;   // shown while a piece is selected
  engine::Ref<engine::GameObject> guiWorldMode;  // shown while none is
  engine::Ref<engine::GameObject> guiMaster;     // the whole in-play interface
  engine::Ref<engine::Text> textLevel;           // the level caption
  engine::Ref<Fader> fader;
  engine::Ref<Character> character;
  engine::Ref<engine::GameObject> world;              // turns; holds the placed pieces and bases
  engine::Ref<engine::GameObject> nodeFloatingPaths;  // one piece per direct child
  engine::Ref<engine::GameObject> nodeWorldPaths;
  engine::Ref<engine::GameObject> nodeWorldBases;
  engine::Ref<BoardRocks> boardRocks;  // in the world; the level loading places the level's rocks
  engine::Template templateBase1;
  engine::Template templateBase2;
  engine::Template templateBase3;
  std::vector<engine::Ref<engine::SpriteRenderer>> symbols;  // glimmer on every world turn
  engine::Ref<engine::GameObject> tutorialSwipe;       // carries an Animator
  engine::Ref<engine::GameObject> tutorialSwipeImage;
  engine::Ref<engine::GameObject> tutorialDrag;        // carries an Animator
  engine::Ref<engine::GameObject> tutorialPath;        // the highlight where the first piece goes
  engine::Ref<engine::GameObject> worldHint;           // the board-turn line, hidden while the tutorial talks
  // The level file of levelNum, read once by the scene's builder, which laid out the offered
  // pieces from it; the start-up builds the bases from it.
  LevelFile levelFile;
  // Set when the scene plays a made level instead of levelNum's file; levelNum is then unread.
  std::optional<MadeLevel> madeLevel;

  // Nothing in world mode.
  engine::Ref<Path> selectedPath;
  // Filled by the level loading.
  engine::Ref<engine::GameObject> startPoint;
  engine::Ref<engine::GameObject> endPoint;

  void SwitchToWorldMode();
  void SwitchToPathMode(Path& path);
  // Where a touched floating piece lands, in the world: the cell the board's centre snaps to,
  // or the free cell nearest it when a rock stands there (BoardRocks::LandingPoint). Every way
  // of picking up a floating piece, touch or key, lands it here.
  glm::vec3 LandingPoint() const;

 protected:
  friend struct LevelLoading;
  friend struct TutorialFlow;
  friend struct FingerGestures;
  friend struct KeyboardPieces;
  friend struct PinchZoom;
  friend struct TurnSequences;
  friend struct WinFlow;

  bool onTutorialSwipe = false;
  bool onTutorialDrag = false;
  engine::Plane plane;
  bool pinching = false;
  float lastPinchingDistance = 0;
  bool isWinning = false;
  bool isGoingToNextLevel = false;
  float startTime = 0;
  std::int32_t rotateWorldCount = 0;
  std::int32_t rotatePathCount = 0;
  std::int32_t pickUpPathCount = 0;
  // The finger that picked up the selected piece, while it is down, and where and since when
  // it has been held still.
  std::optional<int> draggingFinger;
  glm::vec2 holdAnchor{0};
  float holdSince = 0;
};
