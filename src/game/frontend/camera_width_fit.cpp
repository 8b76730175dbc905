/*
 * Derives the camera's half height from the screen's aspect: halfWidth 5.9, baseSize 10.5 and
 * aspect 0.5 give max(10.5, 11.8) = 11.8.
 */
#include "game/frontend/camera_width_fit.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/view/camera.h"

void CameraWidthFit::Fit() {
  auto* camera = GetComponent<engine::Camera>();
  const engine::Screen& screen = engine().screen();
  if (!camera || screen.width <= 0 || screen.height <= 0) return;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  camera->orthographicSize = std::max(baseSize, halfWidth / aspect);
}
