/*
 * Lays out the floating pieces as the player sees them: FloatingHome picks a place in a row,
 * ParkedHome one far below, and both have PointBehindScreen turn that screen offset into a world
 * position.
 */
#include "game/scenes/level_scene_layout.h"


#include "engine/core/orientation.h"

glm::vec3 LevelSceneLayout::PointBehindScreen(glm::vec2 screenOffset, float height) {
  const glm::quat view = engine::FromEuler(CAMERA_EULER);
  const glm::vec3 right = view * glm::vec3(1, 0, 0);
  const glm::vec3 up = view * glm::vec3(0, 1, 0);
  const glm::vec3 forward = view * glm::vec3(0, 0, 1);
  // An orthographic view: moving along the view direction keeps the point's place on screen.
  const glm::vec3 onScreen = CAMERA_POSITION + right * screenOffset.x + up * screenOffset.y;
  // The view looks down 30 degrees, so forward.y is -0.5: from offset 0, height 2.5 lies (2.5 -
  // 31) / -0.5 = 57 units ahead.
  return onScreen + forward * ((height - onScreen.y) / forward.y);
}

glm::vec3 LevelSceneLayout::FloatingHome(int slot, int count) {
  // Seven pieces split into 4 and 3; slot 5 is then index 1 of the second row, at x = 0.
  const int firstRow = count <= MAX_PER_ROW ? count : (count + 1) / 2;
  const int row = slot < firstRow ? 0 : 1;
  const int inRow = row == 0 ? firstRow : count - firstRow;
  const int index = row == 0 ? slot : slot - firstRow;
  const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) / 2) * SLOT_SPACING;
  return PointBehindScreen({x, ROW_SCREEN_Y[row]}, FLOATING_HEIGHT);
}

glm::vec3 LevelSceneLayout::ParkedHome() { return PointBehindScreen({0, PARKED_SCREEN_Y}, FLOATING_HEIGHT); }
