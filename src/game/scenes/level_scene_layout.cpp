#include "game/scenes/level_scene_layout.h"

#include <algorithm>

#include "engine/core/orientation.h"

glm::vec3 LevelSceneLayout::PointBehindScreen(glm::vec2 screenOffset, float height) {
  const glm::quat view = engine::FromEuler(CAMERA_EULER);
  const glm::vec3 right = view * glm::vec3(1, 0, 0);
  const glm::vec3 up = view * glm::vec3(0, 1, 0);
  const glm::vec3 forward = view * glm::vec3(0, 0, 1);
  // An orthographic view: moving along the view direction keeps the point's place on screen.
  const glm::vec3 onScreen = CAMERA_POSITION + right * screenOffset.x + up * screenOffset.y;
  return onScreen + forward * ((height - onScreen.y) / forward.y);
}

glm::vec3 LevelSceneLayout::FloatingHome(int slot, int count) {
  const int firstRow = count <= MAX_PER_ROW ? count : (count + 1) / 2;
  const int row = slot < firstRow ? 0 : 1;
  const int inRow = row == 0 ? firstRow : count - firstRow;
  const int index = row == 0 ? slot : slot - firstRow;
  const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) / 2) * SLOT_SPACING;
  return PointBehindScreen({x, ROW_SCREEN_Y[row]}, FLOATING_HEIGHT);
}

glm::vec3 LevelSceneLayout::ParkedHome() { return PointBehindScreen({0, PARKED_SCREEN_Y}, FLOATING_HEIGHT); }

LevelSceneLayout::Homes LevelSceneLayout::UprightHomes(int count) {
  Homes homes;
  for (int slot = 0; slot < count; ++slot) homes.positions.push_back(FloatingHome(slot, count));
  return homes;
}

LevelSceneLayout::Homes LevelSceneLayout::SidewaysHomes(int count, float viewSize, float aspect, float shift) {
  Homes homes;
  if (count <= 0) return homes;
  // The grid's area in world units across the screen, from the view's centre.
  const float units = SIDEWAYS_CANVAS_HEIGHT / (2 * viewSize);
  const float left = -viewSize * aspect + 2 * SIDEWAYS_BOARD_HALF_WIDTH;
  const float right = viewSize * aspect;
  const float top = viewSize - SIDEWAYS_TOP_ROOM / units;
  const float bottom = -viewSize + SIDEWAYS_BOTTOM_ROOM / units;
  const glm::vec2 area{right - left, top - bottom};
  // As many columns as give the widest spacing.
  int columns = 1;
  float spacing = 0;
  for (int c = 1; c <= count; ++c) {
    const int rows = (count + c - 1) / c;
    const float s = std::min({area.x / static_cast<float>(c), area.y / static_cast<float>(rows), SLOT_SPACING});
    if (s > spacing) {
      spacing = s;
      columns = c;
    }
  }
  const int rows = (count + columns - 1) / columns;
  const float touch = std::min(spacing * SIDEWAYS_TOUCH_SHARE, FLOATING_TOUCH_DIAMETER);
  homes.scale = FLOATING_SCALE * touch / FLOATING_TOUCH_DIAMETER;
  const glm::vec2 centre{(left + right) / 2, (top + bottom) / 2};
  for (int slot = 0; slot < count; ++slot) {
    const int row = slot / columns;
    const int inRow = row < rows - 1 ? columns : count - columns * (rows - 1);
    const float x = (static_cast<float>(slot % columns) - static_cast<float>(inRow - 1) / 2) * spacing;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * spacing;
    // The camera stands `shift` to the right of where the offsets are measured from.
    homes.positions.push_back(PointBehindScreen({centre.x + x + shift, centre.y + y}, FLOATING_HEIGHT));
  }
  return homes;
}
