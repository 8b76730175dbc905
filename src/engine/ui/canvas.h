// The root of a screen-space UI: every RectTransform below it is laid out in canvas units.
//
//   auto& ui = scene.CreateObject("Canvas");
//   ui.AddComponent<engine::Canvas>().sortingOrder = 10;
//   auto& button = scene.CreateObject("Play", &ui);
//   button.AddComponent<engine::RectTransform>().sizeDelta = {400, 120};
//
// The reference layout always fits the screen whole: the scale factor is the smaller of
// screenWidth / referenceWidth and screenHeight / referenceHeight, and the canvas rect is the
// screen divided by it. The spare room goes to the other axis, so an element anchored to a
// corner stays in that corner and a centred one stays centred on any aspect ratio.
// Every canvas covers the whole screen; one nested in another is a canvas of its own.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  std::string_view TypeName() const override { return "Canvas"; }

  glm::vec2 referenceResolution{1080, 1920};  // the layout size the UI was designed for
  int sortingOrder = 0;                       // higher draws later and is hit first

  // Screen pixels per canvas unit.
  float ScaleFactor(const Screen& screen) const;
  // From (0, 0) to the screen size in canvas units; origin bottom-left like the screen.
  Rect CanvasRect(const Screen& screen) const;
};

}  // namespace engine
