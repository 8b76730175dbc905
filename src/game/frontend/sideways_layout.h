// Lays a front scene's interface out for a phone held sideways, and back when it is turned
// upright. The backend gives a scene the whole screen only where the upright frame would make
// its controls too small to touch (engine::Screen::Sideways); then every canvas the layout
// holds is laid out on a reference CANVAS_HEIGHT units tall, as wide as the screen, so a
// control of CONTROL units is about 9 mm across on a phone, and each placed element takes its
// sideways placement. Upright, every element gets back the placement it had when it was
// placed, and every canvas its upright reference.
//
//   auto& layout = s.CreateObject("ScreenLayout").AddComponent<SidewaysLayout>();  // last
//   layout.canvases = {&canvas};
//   layout.Place(homeButton, RectPlacement::At({0, 1}, {126, -126}, {180, 180}));
//
// The world behind it (cameras, the things on show) is the scene's own to arrange: a
// component of its own hears OnScreenChanged like this one.
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "game/frontend/rect_placement.h"

class SidewaysLayout : public engine::Component {
 public:
  std::string_view TypeName() const override { return "SidewaysLayout"; }

  // The sideways reference's height, and the size across of a control that is 9 mm (57 CSS px,
  // at 160 to the inch) on a screen 340 CSS px high: phones on their side are 360 to 430.
  static constexpr float CANVAS_HEIGHT = 1080;
  static constexpr float CONTROL = 180;
  static constexpr float MARGIN = 36;

  std::vector<engine::Ref<engine::Canvas>> canvases;

  // Takes `rect` into the layout; its placement now is its upright one. A text on the same
  // object gets `sidewaysFont` sideways when that is not 0.
  void Place(engine::RectTransform& rect, const RectPlacement& sideways, float sidewaysFont = 0);
  // Gives `image` the sprite `sideways` while the screen is sideways and its own sprite
  // upright: a sprite drawn for one size (a panel's rounded corners) stays true at another.
  void SwapSprite(engine::Image& image, engine::SpritePtr sideways);

  // Whether the screen is laid out sideways now.
  bool Sideways() const;

  void Awake() override { Apply(); }
  void OnScreenChanged() override { Apply(); }

 private:
  struct Placed {
    engine::Ref<engine::RectTransform> rect;
    RectPlacement upright;
    RectPlacement sideways;
    float uprightFont;
    float sidewaysFont;
  };
  struct Swapped {
    engine::Ref<engine::Image> image;
    engine::SpritePtr upright;
    engine::SpritePtr sideways;
  };
  struct Held {
    engine::Ref<engine::Canvas> canvas;
    glm::vec2 uprightReference;
  };

  void Apply();

  std::vector<Placed> placed;
  std::vector<Swapped> swapped;
  std::vector<Held> held;  // each canvas with its upright reference, from the first Apply
};
