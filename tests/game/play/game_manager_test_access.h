// The level controller's private state and handlers, for tests only.
#pragma once
#include "game/play/game_manager.h"

// Forwards to the private state and handlers of the GameManager passed in and keeps nothing of its
// own. Flags returned as bool& can be set by a test as well as read. The handler calls run the
// manager's own code at once, with no input event or frame in between.
struct GameManagerTestAccess {
  static bool& OnTutorialSwipe(GameManager& m) { return m.onTutorialSwipe; }
  static bool& OnTutorialDrag(GameManager& m) { return m.onTutorialDrag; }
  static bool& IsWinning(GameManager& m) { return m.isWinning; }
  static bool& Pinching(GameManager& m) { return m.pinching; }
  // From here on the state comes back by value through a const manager, so a test can watch it but
  // not change it.
  static bool IsGoingToNextLevel(const GameManager& m) { return m.isGoingToNextLevel; }
  static float StartTime(const GameManager& m) { return m.startTime; }
  static int RotateWorldCount(const GameManager& m) { return m.rotateWorldCount; }
  static int RotatePathCount(const GameManager& m) { return m.rotatePathCount; }
  static int PickUpPathCount(const GameManager& m) { return m.pickUpPathCount; }

  static void HandleFingerDown(GameManager& m, touch::Finger& f) { m.HandleFingerDown(f); }
  static void HandleFingerUpdate(GameManager& m, touch::Finger& f) { m.HandleFingerUpdate(f); }
  static void HandleFingerUp(GameManager& m, touch::Finger& f) { m.HandleFingerUp(f); }
  static void CheckIfWin(GameManager& m) { m.CheckIfWin(); }
  static engine::GameObject* CreateBase(GameManager& m, const Data::Base& base) { return m.CreateBase(base); }
  static const engine::Template* BaseTemplateByName(const GameManager& m, const std::string& name) {
    return m.BaseTemplateByName(name);
  }
};
