/*
 * Fits the frame into a target and maps normalised window points onto it.
 */
#include "platform/shared/portrait_frame.h"

#include <algorithm>
#include <cmath>

namespace platform {

PortraitFrame PortraitFrame::Fit(int targetWidth, int targetHeight) {
  PortraitFrame frame;
  frame.targetWidth = std::max(targetWidth, 0);
  frame.targetHeight = std::max(targetHeight, 0);
  frame.height = frame.targetHeight;
  frame.width = frame.targetWidth;
  // A 1600x1000 target gives widest 750, so the frame is 750 wide with x 425; a 600x1000 target is
  // filled.
  const int widest = static_cast<int>(std::lround(static_cast<float>(frame.targetHeight) * MAX_ASPECT));
  if (frame.width > widest) {
    frame.width = widest;
    frame.x = (frame.targetWidth - widest) / 2;
  }
  return frame;
}

glm::vec2 PortraitFrame::FromWindow(float nx, float ny) const {
  const float px = std::clamp(nx, 0.0f, 1.0f) * static_cast<float>(targetWidth) - static_cast<float>(x);
  // The window's y runs down and the frame's up, so ny 0 becomes targetHeight.
  const float py = (1.0f - std::clamp(ny, 0.0f, 1.0f)) * static_cast<float>(targetHeight) - static_cast<float>(y);
  return {std::clamp(px, 0.0f, static_cast<float>(width)), std::clamp(py, 0.0f, static_cast<float>(height))};
}

bool PortraitFrame::Holds(float nx, float ny) const {
  // Not clamped as in FromWindow: clamping would move band points onto the edge and count them as
  // held.
  const float px = nx * static_cast<float>(targetWidth) - static_cast<float>(x);
  return ny >= 0 && ny <= 1 && px >= 0 && px <= static_cast<float>(width);
}

}  // namespace platform
