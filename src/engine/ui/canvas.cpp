#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

float Canvas::ScaleFactor(const Screen& screen) const {
  // A degenerate reference would divide by zero: treat it as one unit per pixel.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  return std::min(static_cast<float>(screen.width) / referenceResolution.x,
                  static_cast<float>(screen.height) / referenceResolution.y);
}

Rect Canvas::CanvasRect(const Screen& screen) const {
  float scale = ScaleFactor(screen);
  if (scale <= 0) return {};
  return {{0, 0}, glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale};
}

}  // namespace engine
