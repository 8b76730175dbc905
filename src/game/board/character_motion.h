// Procedural poses of the character, driven by its animator's parameters: the model bobs
// and the wings beat while "Fly Forward" is set, the body curls while "Defend" is set, and
// each "Spell Cast" trigger is consumed by one spin. It waits at RESTING_SIZE, small beside
// the cells the player fills, grows to full size as it first takes off and keeps that size
// through the celebration, so a player can follow its flight.
#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/core/ref.h"

class CharacterMotion : public engine::Component {
 public:
  static constexpr float BOB_HEIGHT = 0.12f;  // world units either side of the rest height
  static constexpr float BOB_RATE = 2;        // bobs per second
  static constexpr float WING_BEAT = 35;      // degrees either side
  static constexpr float CURL_RATE = 5;       // fraction of the curl per second
  static constexpr float CURL_SQUASH = 0.35f;
  static constexpr float SPELL_TIME = 0.4f;   // seconds of one spin
  static constexpr float RESTING_SIZE = 0.6f;  // of the full model
  static constexpr float WAKE_RATE = 2.5f;     // fraction of the growth per second

  std::string_view TypeName() const override { return "CharacterMotion"; }

  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::GameObject> leftWing;
  engine::Ref<engine::GameObject> rightWing;

  void Awake() override;
  void Update() override;

 private:
  glm::vec3 restPosition{0};
  float phase = 0;      // seconds of flight, for the bob and the beat
  float curl = 0;       // 0 upright .. 1 curled
  float spellLeft = 0;  // seconds of spin still to play
  bool hasFlown = false;
  float awake = 0;  // 0 at resting size .. 1 at full size
};
