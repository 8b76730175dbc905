// Spins its object about its own z axis at 40..80 degrees per second and bobs it within a
// band of 0.5 world units centred on the height it had before its first frame.
//
//   crystal.AddComponent<Rotator>();   // runs by itself, always
#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class Rotator : public engine::Component {
 public:
  static constexpr float FLOATING_SPEED = 0.5f;   // world units per second
  static constexpr float FLOATING_RANGE = 0.5f;   // the band's full height
  static constexpr float SPINNING_MIN_SPEED = 40;  // degrees per second
  static constexpr float SPINNING_MAX_SPEED = 80;

  std::string_view TypeName() const override { return "Rotator"; }

  void Start() override;
  void Update() override;

 private:
  friend struct MotionEffectsTestAccess;

  engine::Ref<engine::GameObject> floatParent;  // kept for the scene's layout; unused
  std::int32_t floatDirection = 1;
  float floatSpeedFactor = 1;
  float floatMinY = 0;
  float floatMaxY = 0;
  float spinningSpeed = 0;
};
