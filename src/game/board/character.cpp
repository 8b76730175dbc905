/*
 * Walks the character along its queue of waypoints and plays the ending. StartMoving fills the
 * queue; each Update first turns towards lookAtTarget and then walks, and Walk points lookAtTarget
 * at each new waypoint, so the turn follows one frame later. When the queue runs empty,
 * FinishSequence runs as a routine over several frames, with the ring growing in a second routine
 * beside it.
 */
#include "game/board/character.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/animator.h"
#include "engine/view/camera.h"
#include "engine/engine.h"
#include "engine/core/orientation.h"
#include "engine/view/render_components.h"

void Character::StaringAt(engine::GameObject* obj) { lookAtTarget = obj; }
void Character::StopStaring() { lookAtTarget = nullptr; }

void Character::StartMoving(const std::vector<Waypoint*>& waypoints, Callback callback) {
  lookAtTarget = nullptr;
  pendingWaypoints = RemoveRedundantWaypoints(waypoints);
  currentWaypoint = nullptr;
  finishCallback = std::move(callback);
  StartFlyingForwardAnimation();
  // Nothing left to walk (the route never reached the end): finish here, so the level can
  // still be left.
  if (pendingWaypoints.empty()) StartRoutine(FinishSequence());
}

void Character::Update() {
  float dt = engine().clock().deltaTime;
  TurnTowardsTarget(dt);
  Walk(dt);
}

void Character::TurnTowardsTarget(float dt) {
  engine::GameObject* target = lookAtTarget.Get();
  if (!target) return;
  glm::vec3 direction = target->transform().Position() - transform().Position();
  // Only the yaw is kept, so the character stays upright when the target is higher or lower.
  glm::quat facing = engine::Yaw(engine::ToEuler(engine::LookRotation(direction)).y);
  transform().SetRotation(engine::RotateTowards(transform().Rotation(), facing, TURNING_SPEED * dt));
}

void Character::Walk(float dt) {
  if (pendingWaypoints.empty()) return;
  if (!currentWaypoint) {
    currentWaypoint = pendingWaypoints.front();
    if (Waypoint* next = currentWaypoint.Get()) lookAtTarget = &next->gameObject();
  }
  Waypoint* target = currentWaypoint.Get();
  bool arrived = !target;  // a waypoint that has gone counts as passed
  if (target) {
    glm::vec3 offset = target->Position() - transform().Position();
    float distance = glm::length(offset);
    // Never past the waypoint: a long frame would otherwise jump across it for ever.
    float step = std::min(MOVE_SPEED * dt, distance);
    // The test avoids a division by zero when the character already stands on the waypoint.
    if (distance > 0) transform().SetPosition(transform().Position() + offset / distance * step);
    // Being within 0.1 counts as arrived; the character goes on from where it is and is not
    // snapped to the waypoint.
    arrived = glm::distance(transform().Position(), target->Position()) <= MOVE_DST_THRESHOLD;
  }
  if (!arrived) return;
  currentWaypoint = nullptr;
  pendingWaypoints.erase(pendingWaypoints.begin());
  // The early return on an empty queue keeps later frames from starting the finish again.
  if (pendingWaypoints.empty()) StartRoutine(FinishSequence());
}

std::vector<engine::Ref<Waypoint>> Character::RemoveRedundantWaypoints(const std::vector<Waypoint*>& input) const {
  std::vector<engine::Ref<Waypoint>> out;
  for (Waypoint* w : input) {
    // Compared with the last waypoint kept, not the last one seen: for points at 0, 0.06 and 0.12
    // along a line the second is dropped, and the third stays because it is 0.12 from the first.
    if (!out.empty() && glm::distance(w->Position(), out.back()->Position()) < REDUNDANT_DISTANCE) continue;
    out.emplace_back(w);
  }
  // The first is the start base's centre, where the character already stands.
  if (!out.empty()) out.erase(out.begin());
  return out;
}

void Character::StartFlyingForwardAnimation() {
  // Without an Animator the poses are skipped, but the walk and the finish still run.
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Fly Forward", true);
}
void Character::StopFlyingForwardAnimation() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Fly Forward", false);
}
void Character::StartCurlingAnimation() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Defend", true);
}
void Character::StopCurlingAnimation() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Defend", false);
}
void Character::CastSpellAnimation() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Spell Cast");
}

engine::Routine Character::FinishSequence() {
  StopFlyingForwardAnimation();
  engine::Camera* camera = engine::Camera::Main(gameObject().scene());
  lookAtTarget = camera ? &camera->gameObject() : nullptr;
  StartCurlingAnimation();
  co_await engine::WaitForSeconds{1};
  CastSpellAnimation();
  co_await engine::WaitForSeconds{0.2f};
  // Started, not awaited: the callback below runs while the ring is still growing.
  StartRoutine(RingExplodeSequence());
  // A copy: the callback may hand this character a new one.
  if (Callback callback = finishCallback) callback();
  co_await engine::WaitForSeconds{0.5f};
  StopCurlingAnimation();
}

engine::Routine Character::RingExplodeSequence() {
  engine::GameObject* ring = ringExplosion.Get();
  if (!ring) co_return;
  ring->SetActive(true);
  float scale = RING_START_SCALE;
  ring->transform().localScale = glm::vec3(scale);
  engine::Ref<engine::SpriteRenderer> sprite = ring->GetComponent<engine::SpriteRenderer>();
  engine::Color c = sprite ? sprite->color : engine::Color{};
  // Alpha falls without a floor: the ring is invisible long before it reaches full size.
  while (scale < RING_END_SCALE) {
    // From 0.5 to 30 in steps of 0.25 makes 118 rounds, at least 2.36 seconds of waiting. A sprite
    // that starts at alpha 1 reaches 0 after 20 rounds, at scale 5.5.
    scale += RING_SCALE_STEP;
    c.a -= RING_ALPHA_STEP;
    if (sprite) sprite->color = c;
    // Tested again in each round, since the ring may go away during a wait.
    if (ringExplosion) ringExplosion->transform().localScale = glm::vec3(scale);
    co_await engine::WaitForSeconds{RING_STEP_DELAY};
  }
  co_await engine::WaitForFrame();
}
