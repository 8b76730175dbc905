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

LevelSceneLayout::Homes LevelSceneLayout::UprightHomes(int count, float viewSize, float aspect) {
  Homes homes;
  if (count <= 0) return homes;
  const float halfWidth = viewSize * aspect;
  // Canvas units per world unit: the reference canvas fits the screen whole.
  const float units = std::max(CANVAS_REFERENCE.x / (2 * halfWidth), CANVAS_REFERENCE.y / (2 * viewSize));
  const float width = 2 * (halfWidth - EDGE_MARGIN / units);
  const float bottom = -viewSize + UPRIGHT_BOTTOM_ROOM / units;
  const float height = UPRIGHT_BAND_TOP - bottom;
  // At scale 1 a piece's touch circle, and the spacing across and between rows, as FloatingHome
  // has them at FLOATING_SCALE; the touch circle covers the piece's tile at every bob.
  const float touch = FLOATING_TOUCH_DIAMETER / FLOATING_SCALE;
  const float across = SLOT_SPACING / FLOATING_SCALE;
  const float down = (ROW_SCREEN_Y[0] - ROW_SCREEN_Y[1]) / FLOATING_SCALE;
  int rows = 1;
  float scale = 0;
  for (int r = 1; r <= std::min(UPRIGHT_MAX_ROWS, count); ++r) {
    const int columns = (count + r - 1) / r;
    const float s = std::min({width / (static_cast<float>(columns - 1) * across + touch),
                              height / (static_cast<float>(r - 1) * down + touch), UPRIGHT_MAX_SCALE});
    if (s > scale) {
      scale = s;
      rows = r;
    }
  }
  homes.scale = scale;
  // The first rows hold one more when the count does not share out evenly.
  const int perRow = count / rows;
  const int longRows = count % rows;
  const float firstY = (UPRIGHT_BAND_TOP + bottom) / 2 + static_cast<float>(rows - 1) * down * scale / 2;
  int slot = 0;
  for (int row = 0; row < rows; ++row) {
    const int inRow = perRow + (row < longRows ? 1 : 0);
    for (int index = 0; index < inRow; ++index, ++slot) {
      const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) / 2) * across * scale;
      homes.positions.push_back(PointBehindScreen({x, firstY - static_cast<float>(row) * down * scale}, FLOATING_HEIGHT));
    }
  }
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
