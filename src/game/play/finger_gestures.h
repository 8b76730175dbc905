// Finger events of a level scene made into gestures: a press on a piece selects it (placing
// it on the board first if it floated), moving the finger drags it over the ground plane,
// lifting drops it on the grid and schedules a win check, a press elsewhere returns to world
// mode, a finished swipe turns the world.
//
//   FingerGestures::Down(manager, finger);    // GameManager::HandleFingerDown
//   FingerGestures::Swipe(manager, {300, 0}); // turns the world left
//
// Each tests the controller's guards first, in a fixed order. A finger that holds its piece
// still for HOLD_SECONDS shows the piece's open sides as arrows until it moves or lifts.
#pragma once
#include <glm/vec2.hpp>

class GameManager;
namespace touch {
class Finger;
}  // namespace touch

struct FingerGestures {
  static constexpr float HOLD_SECONDS = 0.35f;
  static constexpr float HOLD_SLACK_PIXELS = 12;  // a resting finger's wobble

  static void Down(GameManager& manager, touch::Finger& finger);
  static void Update(GameManager& manager, touch::Finger& finger);
  static void Up(GameManager& manager, touch::Finger& finger);
  static void Swipe(GameManager& manager, glm::vec2 delta);

 private:
  static void HoldStill(GameManager& manager, const touch::Finger& finger);
};
