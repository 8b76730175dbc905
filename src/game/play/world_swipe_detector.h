// Sets up the touch package's swipe detection for a level scene and hands finished swipes to
// the level controller, which turns the world. A swipe counts only when it starts on empty
// space: not over the interface and not on a piece, so dragging a piece fast never turns
// the world; and only when its finger was alone on the screen all along, so a quick pinch or
// a second thumb never turns it either.
//
//   auto& swipes = controllerObject.AddComponent<WorldSwipeDetector>();   // before GameManager
//   swipes.gameManager = &manager;
//
// The piece test is made when the finger goes down, before the controller's own press handler
// can move the piece away from under it: add this component before the GameManager so that
// its finger-down handler is subscribed first. The package's previous settings come back
// when the component is disabled.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "game/play/game_manager.h"
#include "input/event_list.h"
#include "input/finger.h"
#include "input/swipe_settings.h"

class WorldSwipeDetector : public engine::Component {
 public:
  // About 13 mm on any screen (scaled pixels at the package's reference density): a flick,
  // not a wobble of a tap.
  static constexpr float MINIMUM_DISTANCE = 100;
  // Seconds from down to up; slower movements are drags over empty space, not swipes.
  static constexpr float MAXIMUM_DURATION = 0.6f;

  std::string_view TypeName() const override { return "WorldSwipeDetector"; }

  engine::Ref<GameManager> gameManager;  // set in the scene

  void OnEnable() override;
  void OnDisable() override;
  // Forgets the fingers that came up this frame, once their swipe has been judged.
  void Update() override;

  // Fingers whose start is remembered: never more than are down (and came up this frame).
  std::size_t RememberedFingers() const { return starts.size(); }

 private:
  // What a swipe needs to know of its finger's life so far.
  struct Start {
    bool onPiece = false;      // went down on a piece
    bool sharedScreen = false;  // another finger was down at some moment of its life
  };

  void RememberStart(const touch::Finger& finger);
  bool Ignored(const touch::Finger& finger) const;

  touch::SwipeSettings previousSettings;
  touch::EventToken fingerDownToken = 0;
  touch::EventToken fingerUpToken = 0;
  touch::EventToken swipeToken = 0;
  std::unordered_map<int, Start> starts;  // by finger id, for every finger down
  std::vector<int> lifted;                // finger ids that came up this frame
};
