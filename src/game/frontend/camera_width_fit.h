// Keeps a width of the world in view on narrow screens: an orthographic camera shows
// `baseSize` above and below its centre, and at least `halfWidth` to each side, growing
// taller on screens narrower than halfWidth / baseSize instead of cutting the sides off.
//
//   auto& fit = camera.gameObject().AddComponent<CameraWidthFit>();
//   fit.baseSize = 10.5f; fit.halfWidth = 5.9f;
//
// Applied when it starts and after every frame, so a resized window is followed.
#pragma once
#include "engine/scene/component.h"

class CameraWidthFit : public engine::Component {
 public:
  std::string_view TypeName() const override { return "CameraWidthFit"; }

  // Set in the scene; the camera is the one on the same object.
  float baseSize = 5;
  float halfWidth = 3;

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  // Sizes the camera for the screen now.
  void Fit();
};
