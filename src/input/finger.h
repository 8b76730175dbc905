// One finger on the screen, as the touch package tracks it from its down to its up.
//
//   void Drag(touch::Finger& finger) {
//     if (finger.isOverGui) return;
//     engine::Ray ray = finger.GetRay(engine());
//     ...
//   }
//
// Positions are screen pixels with the origin bottom-left. A Finger passed to a handler lives
// until the end of the input step of its up frame; do not keep it beyond the event.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/geometry.h"

namespace engine {
class Engine;
}

namespace touch {

class Finger {
 public:
  int index = 0;                         // the platform's finger id (0: mouse or first finger)
  glm::vec2 screenPosition{0};           // this frame
  glm::vec2 lastScreenPosition{0};       // the frame before (the down position in the down frame)
  glm::vec2 startScreenPosition{0};      // where it went down
  bool isOverGui = false;                // over a pointer-blocking UI element this frame
  bool startedOverGui = false;           // went down over one
  float age = 0;                         // seconds since it went down; 0 in the down frame
  bool up = false;                       // lifted this frame (it is gone next frame)
  bool canceled = false;                 // taken away by the system rather than lifted

  glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  // Movement since the finger went down.
  glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }

  // From the main camera through the current (start) position. Without a main camera: the
  // default ray from the origin along +z.
  engine::Ray GetRay(const engine::Engine& engine) const { return RayThrough(screenPosition, engine); }
  engine::Ray GetStartRay(const engine::Engine& engine) const { return RayThrough(startScreenPosition, engine); }

 private:
  static engine::Ray RayThrough(glm::vec2 screenPoint, const engine::Engine& engine);
};

}  // namespace touch
