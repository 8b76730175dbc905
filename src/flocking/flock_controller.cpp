/*
 * Simulates a flock as plain Bird records and copies the result into scene objects. Update drops
 * birds whose objects are gone, gathers a steering vector for each remaining bird, then lets Fly
 * move them one by one; Fly passes the turn rate on to Pose, which writes the transforms.
 * SetBirdCount adds birds outside the home area, heading inward, and removes them from the back of
 * the list.
 */
#include "flocking/flock_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/orientation.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"

namespace flocking {

namespace {

constexpr float TWO_PI = glm::two_pi<float>();
constexpr float MAX_BANK = 40;          // degrees
constexpr float BANK_EASE = 4;          // per second, towards the wanted roll
constexpr float DIHEDRAL = 8;           // wings rest a little above level
// Lower limit of the wing effort in Pose, so a sinking bird still moves its wings a little.
constexpr float GLIDE_AMPLITUDE = 0.15f;
constexpr float VERTICAL_DAMPING = 0.8f;
constexpr float WANDER_LIFT = 0.25f;    // how much of the drift is up and down
constexpr float SPAWN_STEP = 1;         // world units tried outward per step
// Ends the search in SpawnPoint after 80 units, because a direction along the camera's view axis
// would never leave the screen.
constexpr int SPAWN_STEPS = 80;

// Angle about the vertical axis: zero along +z, growing towards +x. Climbing or sinking does not
// change it.
float Heading(glm::vec3 v) { return std::atan2(v.x, v.z); }

// The change from `from` to `to` in (-pi, pi].
float HeadingChange(float from, float to) {
  // The plain difference jumps where the angle wraps: in degrees, 170 to -170 gives -340, and
  // adding a full turn makes it the real change of 20.
  float d = to - from;
  while (d > glm::pi<float>()) d -= TWO_PI;
  while (d <= -glm::pi<float>()) d += TWO_PI;
  return d;
}

glm::vec3 ClampLength(glm::vec3 v, float limit) {
  const float length = glm::length(v);
  return length > limit && length > 0 ? v * (limit / length) : v;
}

}  // namespace

void FlockController::SetBirdCount(int count) {
  count = std::max(count, 0);
  while (BirdCount() > count) {
    // The record is removed even when its object is already gone, so the count falls on each pass
    // and the loop ends.
    if (engine::GameObject* o = birds.back().object.Get()) gameObject().scene().Destroy(*o);
    birds.pop_back();
  }
  while (BirdCount() < count) AddBird();
}

void FlockController::RemoveAllBirds() { SetBirdCount(0); }

float FlockController::WingAngle(int index) const {
  // The index must lie between 0 and BirdCount() - 1. The angle is the roll that Pose last wrote,
  // in degrees.
  const engine::GameObject* wing = birds[static_cast<std::size_t>(index)].rightWing.Get();
  return wing ? engine::ToEuler(wing->transform().localRotation).z : 0;
}

engine::GameObject& FlockController::MakeWing(engine::GameObject& bird, float side) {
  engine::GameObject& wing = gameObject().scene().CreateObject(side > 0 ? "WingRight" : "WingLeft", &bird);
  wing.transform().localPosition = {side * look.wingHinge.x, look.wingHinge.y, look.wingHinge.z};
  // A side of -1 mirrors the mesh, so one wing model, shaped for the right side, serves both.
  wing.transform().localScale = {side, 1, 1};
  wing.AddComponent<engine::MeshRenderer>().mesh = look.wing;
  return wing;
}

void FlockController::AddBird() {
  engine::Random& random = engine().random();
  const float angle = random.Range(0.0f, TWO_PI);
  const float lift = random.Range(-home.halfHeight, home.halfHeight);
  Bird bird;
  // These draws share the engine's generator: adding or reordering one changes the values that
  // later draws get from the same seed.
  bird.flapPhase = random.Range(0.0f, TWO_PI);
  bird.flapRateFactor = random.Range(0.85f, 1.15f);
  bird.wanderPhase = random.Range(0.0f, TWO_PI);
  bird.wanderRate = random.Range(0.3f, 0.8f);

  const glm::vec3 outward{std::sin(angle), 0, std::cos(angle)};
  bird.position = SpawnPoint(outward) + glm::vec3(0, lift, 0);
  // Starts inward at the middle of the speed range: limits of 4 and 8 give 6.
  bird.velocity = -outward * (flight.minSpeed + flight.maxSpeed) * 0.5f;

  engine::GameObject& o = gameObject().scene().CreateObject("Bird", &gameObject());
  o.transform().localScale = glm::vec3(look.scale);
  o.AddComponent<engine::MeshRenderer>().mesh = look.body;
  bird.object = &o;
  bird.rightWing = &MakeWing(o, 1);
  bird.leftWing = &MakeWing(o, -1);
  // Needs the three object references set above. With dt 0 the bank and the wing beat do not
  // advance; the call only puts the new object and its wings in place.
  Pose(bird, 0, 0);
  birds.push_back(bird);
}

// Outward from the home area until the point is off screen, then a margin further; without a
// main camera, just outside the home area.
glm::vec3 FlockController::SpawnPoint(glm::vec3 direction) const {
  glm::vec3 point = home.centre + direction * home.radius;
  const engine::Camera* camera = engine::Camera::Main(gameObject().scene());
  if (!camera) return point + direction * flight.spawnMargin;
  const engine::Screen& screen = gameObject().engine().screen();
  const auto onScreen = [&](glm::vec3 p) {
    const glm::vec3 s = camera->WorldToScreenPoint(p, screen);
    return s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(screen.width) && s.y <= static_cast<float>(screen.height);
  };
  for (int step = 0; step < SPAWN_STEPS && onScreen(point); ++step) point += direction * SPAWN_STEP;
  return point + direction * flight.spawnMargin;
}

glm::vec3 FlockController::Steering(std::size_t index) const {
  const Bird& self = birds[index];
  // Squared radii let the loop compare distances without a square root for each pair.
  const float neighbour2 = flight.neighbourRadius * flight.neighbourRadius;
  const float separation2 = flight.separationRadius * flight.separationRadius;
  glm::vec3 away{0}, headingSum{0}, centreSum{0};
  int neighbours = 0;
  for (std::size_t j = 0; j < birds.size(); ++j) {
    if (j == index) continue;
    const glm::vec3 d = birds[j].position - self.position;
    const float dist2 = glm::dot(d, d);
    if (dist2 >= neighbour2) continue;
    ++neighbours;
    headingSum += birds[j].velocity;
    centreSum += birds[j].position;
    // Closer birds push harder; coincident ones are left to the other rules to part.
    if (dist2 < separation2 && dist2 > 1e-8f) away -= d / dist2 * flight.separationRadius;
  }
  // Each close bird adds a push of separationRadius / distance to away: with radius 2, a bird at
  // distance 1 pushes with 2, and one at 0.5 with 4.
  glm::vec3 steer = away * flight.separationWeight;
  if (neighbours > 0) {
    const float n = static_cast<float>(neighbours);
    // Steers by the difference from the neighbours' mean velocity, so the term fades as the bird
    // matches them. The count check above prevents a division by zero.
    steer += (headingSum / n - self.velocity) * flight.alignmentWeight;
    steer += (centreSum / n - self.position) * flight.cohesionWeight;
  }

  // Home: free inside the cylinder, pulled back in proportion to how far out a bird strays.
  glm::vec3 out = self.position - home.centre;
  const float rise = out.y;
  out.y = 0;
  const float reach = glm::length(out);
  // The pull grows from zero at the edge: with radius 10, a bird at 13 is pulled back with 3 *
  // homeWeight.
  if (reach > home.radius) steer -= out / reach * (reach - home.radius) * flight.homeWeight;
  const float over = std::abs(rise) - home.halfHeight;
  // Height is corrected twice as strongly as distance: with halfHeight 3, a bird at -5 is 2 too
  // low and gets 4 * homeWeight upwards.
  if (over > 0) steer.y -= std::copysign(over, rise) * flight.homeWeight * 2;
  steer.y -= self.velocity.y * VERTICAL_DAMPING;

  const float w = self.wanderPhase;
  // The horizontal part circles as the phase grows, while the vertical part swings twice per
  // circle. Each bird has its own phase and rate, so they do not drift in step.
  steer += glm::vec3(std::sin(w), WANDER_LIFT * std::sin(2 * w), std::cos(w)) * flight.wanderWeight * flight.maxSpeed;
  // The limit applies to the sum, so one strong rule leaves less room for the others.
  return ClampLength(steer, flight.maxSteer);
}

void FlockController::Fly(Bird& bird, glm::vec3 steer, float dt) {
  // Taken before the velocity changes; the turn rate below needs both headings.
  const float headingBefore = Heading(bird.velocity);
  bird.velocity += steer * dt;
  const float speed = glm::length(bird.velocity);
  // A near-zero velocity has no usable direction to scale, so the bird sets off along +z at the
  // lowest speed.
  if (speed < 1e-6f) {
    bird.velocity = glm::vec3(0, 0, flight.minSpeed);
  } else {
    bird.velocity *= std::clamp(speed, flight.minSpeed, flight.maxSpeed) / speed;
  }
  bird.position += bird.velocity * dt;
  bird.wanderPhase += bird.wanderRate * dt;
  // A frame with dt 0 would divide by zero, so it counts as not turning.
  const float turnRate = dt > 0 ? glm::degrees(HeadingChange(headingBefore, Heading(bird.velocity))) / dt : 0;
  Pose(bird, turnRate, dt);
}

// Faces along the velocity, rolls into the turn and beats the wings; a sinking bird glides.
void FlockController::Pose(Bird& bird, float turnRate, float dt) {
  // Positive roll raises the right side, so a turn to the right, where the heading grows, needs a
  // negative bank. At 50 degrees per second and a bankFactor of 0.5 that is -25.
  const float wantedBank = std::clamp(-turnRate * flight.bankFactor, -MAX_BANK, MAX_BANK);
  // Covers part of the gap each frame, 20% at dt 0.05. The cap of 1 stops a frame longer than 0.25
  // s from overshooting.
  bird.bank += (wantedBank - bird.bank) * std::min(1.0f, BANK_EASE * dt);
  const float climb = std::clamp(bird.velocity.y / flight.maxSpeed, -1.0f, 1.0f);
  // Level flight gives 0.6; full effort is reached when climbing at a third of maxSpeed, and the
  // lower limit when sinking at 0.375 of it.
  const float effort = std::clamp(0.6f + 1.2f * climb, GLIDE_AMPLITUDE, 1.0f);
  // Effort slows the beat as well as making it smaller. The wrap keeps the phase small, so the
  // sine stays precise over long runs.
  bird.flapPhase = std::fmod(bird.flapPhase + dt * TWO_PI * flight.flapRate * bird.flapRateFactor * effort, TWO_PI);
  const float wing = DIHEDRAL + flight.flapAngle * effort * std::sin(bird.flapPhase);

  if (engine::GameObject* o = bird.object.Get()) {
    o->transform().SetPosition(bird.position);
    // The right-hand factor acts first: the bird rolls about its own forward axis and is then
    // turned along its velocity.
    o->transform().SetRotation(engine::LookRotation(bird.velocity) * engine::FromEuler({0, 0, bird.bank}));
  }
  if (engine::GameObject* right = bird.rightWing.Get()) right->transform().localRotation = engine::FromEuler({0, 0, wing});
  // The opposite sign makes both wing tips rise and fall together.
  if (engine::GameObject* left = bird.leftWing.Get()) left->transform().localRotation = engine::FromEuler({0, 0, -wing});
}

void FlockController::Update() {
  // Birds destroyed from outside (with a parent, say) drop out of the flock.
  std::erase_if(birds, [](const Bird& b) { return b.object.IsMissing(); });
  const float dt = engine().clock().deltaTime;
  steering.resize(birds.size());
  // Finished for the whole flock before any bird moves. In a single loop, later birds would react
  // to neighbours already moved, and the result would depend on list order.
  for (std::size_t i = 0; i < birds.size(); ++i) steering[i] = Steering(i);
  for (std::size_t i = 0; i < birds.size(); ++i) Fly(birds[i], steering[i], dt);
}

}  // namespace flocking
