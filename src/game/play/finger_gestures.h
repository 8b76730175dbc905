// Finger events of a level scene made into gestures: a press on a piece selects it (placing
// it on the board first if it floated), moving the finger drags it over the ground plane,
// lifting drops it on the grid and schedules a win check, a press elsewhere returns to world
// mode, a finished swipe turns the world.
//
//   FingerGestures::Down(manager, finger);    // GameManager::HandleFingerDown
//   FingerGestures::Swipe(manager, {300, 0}); // turns the world left
//
// Each tests the controller's guards first, in a fixed order.
#pragma once
#include <glm/vec2.hpp>

class GameManager;
namespace touch {
class Finger;
}  // namespace touch

struct FingerGestures {
  static void Down(GameManager& manager, touch::Finger& finger);
  static void Update(GameManager& manager, touch::Finger& finger);
  static void Up(GameManager& manager, touch::Finger& finger);
  static void Swipe(GameManager& manager, glm::vec2 delta);
};
