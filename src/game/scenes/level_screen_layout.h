// Lays the level scene out for the screen's shape when it wakes and on every screen change.
// Upright it keeps the layout the scene was built with (LevelSceneLayout); sideways (a phone
// on its side) the board fills the screen's height on the left, and the floating pieces and
// every control stand in a panel on the right, each at least 9 mm across. The floating
// pieces' homes follow the layout: a piece that floats moves to its new home, one that is
// held or placed finds it when it goes home.
//
//   auto& layout = controller.AddComponent<LevelScreenLayout>();   // after everything it moves
//   layout.camera = &gameCamera;  layout.canvas = &canvas;  layout.pieces = offeredInSlotOrder;
//   layout.Arrange(LevelScreenLayout::Part::PauseButton, pauseRect);   // ... one per control
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "game/frontend/rect_placement.h"

class GameCamera;
class Path;

class LevelScreenLayout : public engine::Component {
 public:
  // What the layout places, each where its part of the sideways panel says.
  enum class Part {
    Caption,
    PauseButton,
    RestartButton,
    HintButton,
    BottomLeft,    // the left one of the bottom row (turn left)
    BottomMiddle,  // its middle one (send the piece back)
    BottomRight,
    WorldHint,
    Tutorial,
    WinPanel,
  };

  std::string_view TypeName() const override { return "LevelScreenLayout"; }

  engine::Ref<GameCamera> camera;
  engine::Ref<engine::Canvas> canvas;
  std::vector<engine::Ref<Path>> pieces;  // the offered ones, in slot order

  // Takes `rect` into the layout; its placement now is its upright one.
  void Arrange(Part part, engine::RectTransform& rect);

  void Awake() override { Apply(); }
  void OnScreenChanged() override { Apply(); }

 private:
  struct Arranged {
    Part part;
    engine::Ref<engine::RectTransform> rect;
    RectPlacement upright;
    float uprightFont;  // of its text, if it has one
  };

  void Apply();
  void PlaceSideways(Arranged& item, float panelWidth, float boardCentre) const;
  void PlaceHomes(bool sideways);

  std::vector<Arranged> arranged;
};
