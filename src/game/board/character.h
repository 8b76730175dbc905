// The level's walker. Idle, it turns to watch a target (the selected piece); once the level
// is solved it flies the route waypoint by waypoint and, at the end, faces the camera,
// curls up, casts a spell, sends out a ring and calls its finish callback.
//
//   character.StaringAt(&piece);
//   character.StartMoving(route, [this] { CharacterFinishMoving(); });
//
// Its object also carries an engine::Animator with "Fly Forward", "Defend" (bools) and
// "Spell Cast" (trigger); CharacterMotion turns those into movement of the model.
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/board/waypoint.h"

class Character : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float MOVE_SPEED = 3;
  static constexpr float MOVE_DST_THRESHOLD = 0.1f;
  static constexpr float TURNING_SPEED = 360;

  std::string_view TypeName() const override { return "Character"; }

  engine::Ref<engine::GameObject> ringExplosion;  // with a SpriteRenderer; inactive until the finish

  void StaringAt(engine::GameObject* obj);
  void StopStaring();
  // The route as the search returns it: from the start base's centre to the end base's.
  void StartMoving(const std::vector<Waypoint*>& waypoints, Callback finishCallback);

  void Update() override;

 private:
  friend struct CharacterTestAccess;

  static constexpr float REDUNDANT_DISTANCE = 0.1f;  // joint twins closer than this collapse
  static constexpr float RING_START_SCALE = 0.5f;
  static constexpr float RING_END_SCALE = 30;
  static constexpr float RING_SCALE_STEP = 0.25f;
  static constexpr float RING_ALPHA_STEP = 0.05f;
  static constexpr float RING_STEP_DELAY = 0.02f;

  void TurnTowardsTarget(float deltaTime);
  void Walk(float deltaTime);
  void StartFlyingForwardAnimation();
  void StopFlyingForwardAnimation();
  void StartCurlingAnimation();
  void StopCurlingAnimation();
  void CastSpellAnimation();
  engine::Routine FinishSequence();
  engine::Routine RingExplodeSequence();
  std::vector<engine::Ref<Waypoint>> RemoveRedundantWaypoints(const std::vector<Waypoint*>& input) const;

  engine::Ref<engine::GameObject> lookAtTarget;
  std::vector<engine::Ref<Waypoint>> pendingWaypoints;
  engine::Ref<Waypoint> currentWaypoint;
  Callback finishCallback;
};
