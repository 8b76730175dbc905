#include "game/play/game_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/transform.h"

void GameCamera::Awake() { InitCameraSize(); }

void GameCamera::InitCameraSize() {
  if (preferredSize == 0) preferredSize = DEFAULT_PREFERRED_SIZE;
  FitLimits();
  target->orthographicSize = maxSize;
}

void GameCamera::OnScreenChanged() {
  const float share = maxSize > 0 ? target->orthographicSize / maxSize : 1;
  FitLimits();
  target->orthographicSize = std::clamp(share * maxSize, minSize, maxSize);
}

void GameCamera::FitLimits() {
  const engine::Screen& screen = engine().screen();
  if (screen.width <= 0 || screen.height <= 0) return;  // a minimised window: keep the last fit
  maxSize = preferredSize / static_cast<float>(screen.width) * static_cast<float>(screen.height) * VISIBLE_WIDTH_FACTOR;
  minSize = maxSize * MIN_SIZE_FACTOR;
}

void GameCamera::Zoom(float amount) {
  if (!std::isfinite(amount)) return;
  float size = target->orthographicSize - ZOOM_SENSITIVITY * amount;
  // Written so that a NaN size, which compares false with everything, cannot slip through.
  if (!(size >= minSize)) size = minSize;
  if (size > maxSize) size = maxSize;
  target->orthographicSize = size;
}

void GameCamera::HandlePan(glm::vec2 lastFingerPosition, glm::vec2 newFingerPosition) {
  if (!controlEnabled) return;
  engine::Transform& placement = target->transform();
  const glm::vec3 position = placement.Position();
  const float dy = (newFingerPosition.y - lastFingerPosition.y) * DRAG_SPEED;
  const float y = position.y - dy;
  if (y > MAX_Y || y < MIN_Y) return;
  const float dx = (newFingerPosition.x - lastFingerPosition.x) * DRAG_SPEED;
  const float x = position.x - dx;
  if (x > MAX_X || x < MIN_X) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;  // NaN passes the box checks above
  // Sliding along the board's diagonal keeps x + z unchanged.
  placement.SetPosition({x, y, position.z + dx});
}
