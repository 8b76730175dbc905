// Bobs its object up and down around the height it had before its first frame, at a speed and
// within a distance that each object draws for itself (50..99 % of the class values).
//
//   decoration.AddComponent<Floater>();   // starts by itself
//   floater.StopFloating();               // stays where it is
#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class Floater : public engine::Component {
 public:
  static constexpr float FLOATING_SPEED = 0.3f;     // world units per second
  static constexpr float FLOATING_DISTANCE = 0.5f;  // largest distance from the start height

  std::string_view TypeName() const override { return "Floater"; }

  bool floating = false;

  void Start() override;
  void Update() override;
  void StopFloating() { floating = false; }

 private:
  friend struct MotionEffectsTestAccess;

  glm::vec3 initalPosition{0};
  std::int32_t floatDirection = 1;
  float floatSpeedFactor = 1;
  float floatDistanceFactor = 1;
};
