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

  // Set in the scene: the sideways fit. The camera's half height is at least minSize and large
  // enough that the trail, halfWidth world units to each side of `middle`, leaves sideShare of
  // the screen's height (as a width) free at each side; `middle` shows at middleHeight of the
  // screen's height from the bottom.
  struct Fit {
    float minSize = 1;
    float halfWidth = 0;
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
  void FitCamera(engine::Camera& view, bool across);

  std::vector<Placed> placed;
  bool cameraHeld = false;
  glm::vec3 uprightCameraPosition{0};
  float uprightCameraSize = 0;
};
