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
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/mesh.h"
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
  // object gets `sidewaysFont` sideways when that is not 0, and an image on it `sidewaysSprite`
  // when given (a panel sprite drawn for the sideways size, which a stretched one is not).
  void Place(engine::RectTransform& rect, const RectPlacement& sideways, float sidewaysFont = 0,
             engine::SpritePtr sidewaysSprite = nullptr);

  // Runs after every layout, for what follows the screen in a way of its own (a title that
  // moves with the screen's aspect upright).
  std::function<void()> onApplied;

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
    engine::SpritePtr uprightSprite;
    engine::SpritePtr sidewaysSprite;
  };
  struct Held {
    engine::Ref<engine::Canvas> canvas;
    glm::vec2 uprightReference;
  };

  void Apply();

  std::vector<Placed> placed;
  std::vector<Held> held;  // each canvas with its upright reference, from the first Apply
};
