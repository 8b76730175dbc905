// Sizes the level's orthographic camera so that the visible width is the same on every screen
// shape, zooms it between the limits derived from that size, and offers a one-finger pan
// bounded to a fixed box.
//   auto& control = cameraObject.AddComponent<GameCamera>();
//   control.target = &camera;          // before the scene wakes: Awake sizes the camera
//   control.Zoom(pinchDelta);          // positive zooms in
//   control.controlEnabled = true;     // the pan acts only while set
//   control.HandlePan(lastFingerPosition, fingerPosition);
// At full zoom-out the visible half-width is 0.7 * preferredSize world units. On a new screen
// shape the camera is fitted again: new limits, the zoom at the same share of the way.
#pragma once
#include <glm/vec2.hpp>

#include "engine/view/camera.h"
#include "engine/scene/component.h"
#include "engine/core/ref.h"

class GameCamera : public engine::Component {
 public:
  // The pan box: a pan that would leave it on either axis is refused whole.
  static constexpr float MAX_Y = 33;
  static constexpr float MIN_Y = 29;
  static constexpr float MAX_X = -38.1f;
  static constexpr float MIN_X = -43.1f;
  // Orthographic size change per unit of zoom amount.
  static constexpr float ZOOM_SENSITIVITY = 3;
  // World units of camera movement per screen pixel of finger movement.
  static constexpr float DRAG_SPEED = 0.02f;

  std::string_view TypeName() const override { return "GameCamera"; }
  void Awake() override;
  void OnScreenChanged() override;

  engine::Ref<engine::Camera> target;  // set in the scene
  bool controlEnabled = false;
  float preferredSize = 0;  // the view's reference size; 0 means DEFAULT_PREFERRED_SIZE

  // A non-finite amount is ignored; the size always ends between fully zoomed in and out.
  void Zoom(float amount);
  // Screen positions in pixels: the finger's previous and current position. A move that is
  // not a finite number is refused like one that leaves the box.
  void HandlePan(glm::vec2 lastFingerPosition, glm::vec2 newFingerPosition);

 private:
  static constexpr float DEFAULT_PREFERRED_SIZE = 19;
  static constexpr float VISIBLE_WIDTH_FACTOR = 0.7f;
  static constexpr float MIN_SIZE_FACTOR = 0.5f;

  void InitCameraSize();
  // maxSize and minSize for the screen as it is now.
  void FitLimits();

  float maxSize = 0;  // fully zoomed out
  float minSize = 0;  // fully zoomed in
};
