/*
 * Places the game's frame inside a target and maps pointer positions into it. Fit settles the
 * offset and size that FromWindow and Holds then work from.
 */
#include "platform/shared/portrait_frame.h"

#include <algorithm>
#include <cmath>

namespace platform {

PortraitFrame PortraitFrame::Fit(int targetWidth, int targetHeight, float dpi) {
  PortraitFrame frame;
  frame.targetWidth = std::max(targetWidth, 0);
  frame.targetHeight = std::max(targetHeight, 0);
  frame.height = frame.targetHeight;
  frame.width = frame.targetWidth;
  // A 1920 x 1080 target gives 1080 * 0.75 = 810, so the frame below starts at x = (1920 - 810) /
  // 2 = 555.
  const int widest = static_cast<int>(std::lround(static_cast<float>(frame.targetHeight) * MAX_ASPECT));
  if (frame.width <= widest) return frame;
  const float scale = std::min(static_cast<float>(widest) / 1080.0f, static_cast<float>(frame.height) / 1920.0f);
  // For that target scale is the smaller of 0.75 and 0.5625. At 400 dpi the control measures 150 *
  // 0.5625 / 400 * 25.4, about 5.4 mm, and the whole target is used; at 160 dpi it is about 13.4
  // mm and the frame stays. The max avoids dividing by a dpi of 0.
  const float controlMm = SMALLEST_CONTROL * scale / std::max(dpi, 1.0f) * 25.4f;
  const bool sideways = static_cast<float>(frame.targetWidth) > static_cast<float>(frame.targetHeight) * SIDEWAYS_ASPECT;
  if (dpi > 0 && sideways && controlMm < MIN_CONTROL_MM) return frame;
  frame.width = widest;
  frame.x = (frame.targetWidth - widest) / 2;
  return frame;
}

glm::vec2 PortraitFrame::FromWindow(float nx, float ny) const {
  const float px = std::clamp(nx, 0.0f, 1.0f) * static_cast<float>(targetWidth) - static_cast<float>(x);
  const float py = (1.0f - std::clamp(ny, 0.0f, 1.0f)) * static_cast<float>(targetHeight) - static_cast<float>(y);
  return {std::clamp(px, 0.0f, static_cast<float>(width)), std::clamp(py, 0.0f, static_cast<float>(height))};
}

bool PortraitFrame::Holds(float nx, float ny) const {
  // Left unclamped so that a band shows up: at x = 555, an nx of 0.25 gives 480 - 555 = -75, which
  // is off the frame.
  const float px = nx * static_cast<float>(targetWidth) - static_cast<float>(x);
  return ny >= 0 && ny <= 1 && px >= 0 && px <= static_cast<float>(width);
}

}  // namespace platform
