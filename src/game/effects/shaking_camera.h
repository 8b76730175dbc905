// Jitters an object (normally the camera, or the object the camera hangs from) around its
// resting local position while shakeDuration is positive, then puts it back exactly.
//
//   camera.AddComponent<ShakingCamera>().camTransform = &cameraMount;   // empty: own object
//   shaker.shakeDuration = 0.5f;                                        // starts a shake
//
// At rest it holds the object at the position recorded when it was enabled, every frame:
// whatever else moves that object's local position is undone. Let a pan move another object.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ShakingCamera : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ShakingCamera"; }

  engine::Ref<engine::GameObject> camTransform;
  float shakeDuration = 0;  // seconds of shaking left
  float shakeAmount = 0.7f;  // radius of the jitter, world units
  float decreaseFactor = 1;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  friend struct MotionEffectsTestAccess;

  glm::vec3 originalPos{0};
};
