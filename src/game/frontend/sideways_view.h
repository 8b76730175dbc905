// A front scene's world for a phone held sideways: a closer camera that fits the scene's
// picture, a box of the world, into the screen's room right of a column the sideways layout
// keeps for its interface, and the things a player taps drawn larger, so they stay big enough
// to touch on the low screen. Upright, the camera, its fit and those things get back what they
// had when the view woke.
//
//   auto& view = s.CreateObject("SidewaysView").AddComponent<SidewaysView>();
//   view.fit = &cameraWidthFit;  view.halfSize = {7.3f, 5.6f};  view.centre = {0, -2.7f, 0};
//   view.leftRoom = 840;  view.enlarged = {&stone1, &stone2};  view.sidewaysScale = 1.2f;
#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/frontend/camera_width_fit.h"

class SidewaysView : public engine::Component {
 public:
  std::string_view TypeName() const override { return "SidewaysView"; }

  // Set in the scene.
  engine::Ref<CameraWidthFit> fit;  // on the camera the view moves
  // The picture: half its width and height in world units, and its middle from where the
  // upright camera looks, along the camera's own axes (x across the view, y up it).
  glm::vec2 halfSize{5};
  glm::vec3 centre{0};
  // Kept free on the left, in units of the sideways canvas (SidewaysLayout::CANVAS_HEIGHT high).
  float leftRoom = 0;
  std::vector<engine::Ref<engine::GameObject>> enlarged;
  float sidewaysScale = 1;  // of each enlarged thing, over its upright scale

  void Awake() override { Apply(); }
  void OnScreenChanged() override { Apply(); }

 private:
  struct Kept {
    engine::Ref<engine::GameObject> object;
    glm::vec3 scale;
  };

  void Apply();

  bool held = false;  // the upright values below, from the first Apply
  float uprightSize = 0;
  float uprightHalfWidth = 0;
  glm::vec3 uprightPosition{0};
  std::vector<Kept> kept;
};
