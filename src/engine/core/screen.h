// The drawable screen in pixels. Screen positions everywhere in the engine are pixels with
// the origin at the bottom-left corner and y growing upwards.
#pragma once

namespace engine {

struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 160;  // dots per inch of the device; pinch distances are scaled by it
  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
  friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace engine
