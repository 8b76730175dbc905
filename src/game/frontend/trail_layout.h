// Lays the level selector's world out for the screen's shape. Upright the blocks stand where the
// scene built them, a trail winding down the screen, and the camera as built. Sideways (a
// phone on its side, engine::Screen::Sideways) every block stands at its sideways place, the
// trail running across the screen, and the camera is fitted so the whole trail shows between
// the controls at the sides. What belongs to a block follows it: its number and lock
// (WorldAnchor) and its ripples and focus mark (its children) by themselves, its birds' home
// area here.
//
//   auto& trail = s.CreateObject("TrailLayout").AddComponent<TrailLayout>();  // after the blocks
//   trail.camera = &camera;  trail.sideways = {...};
//   trail.Place(button, {x, 0, z});   // the block's sideways place; where it stands is its upright one
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/view/camera.h"
#include "game/frontend/level_button.h"

class TrailLayout : public engine::Component {
 public:
  std::string_view TypeName() const override { return "TrailLayout"; }

  // Set in the scene: the sideways fit. The trail's blocks stand up to `spread` world units to
  // each side of `middle`, its edge `edge` beyond; sideShare of the screen's height (as a width)
  // stays free at each side. On a screen too narrow for the trail at a half height of minSize,
  // the blocks first move closer together across, down to leastSqueeze of their spacing, and
  // only then the camera draws back. `middle` shows at middleHeight of the screen's height from
  // the bottom.
  struct Fit {
    float minSize = 1;
    float spread = 0;
    float edge = 0;
    float leastSqueeze = 1;
    float sideShare = 0;
    glm::vec3 middle{0};
    float middleHeight = 0.5f;
  };
  engine::Ref<engine::Camera> camera;
  Fit sideways;

  void Place(LevelButton& button, glm::vec3 sidewaysPosition);

  void Awake() override { Apply(); }
  void OnScreenChanged() override { Apply(); }

 private:
  struct Placed {
    engine::Ref<LevelButton> button;
    glm::vec3 upright;
    glm::vec3 sideways;
    glm::vec3 skyOffset;  // of the birds' home from the block
  };

  void Apply();
  // The width the trail may take, as a share of the screen's height.
  float TrailRoom() const;
  // How far across the blocks are drawn together on this screen.
  float Squeeze() const;
  void FitCamera(engine::Camera& view, bool across, float squeeze);

  std::vector<Placed> placed;
  bool cameraHeld = false;
  glm::vec3 uprightCameraPosition{0};
  float uprightCameraSize = 0;
};
