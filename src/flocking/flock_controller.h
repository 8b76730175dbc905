// A flock of birds that gathers over a home area: each bird steers by separation, alignment
// and cohesion among its neighbours, is drawn back towards home, keeps its speed between two
// limits, banks into its turns and flaps (gliding while it sinks). New birds fly in from
// outside the main camera's view.
//
//   auto& flock = scene.CreateObject("Flock").AddComponent<flocking::FlockController>();
//   flock.look = {bodyMesh, rightWingMesh, {0.04f, 0.03f, 0}};   // the left wing is mirrored
//   flock.home = {{0, 6, 0}, 8, 1.5f};      // centre, radius, half height of the band
//   flock.SetBirdCount(20);                 // birds join (or the newest leave) at once
//   flock.RemoveAllBirds();
//
// Every random draw comes from the engine's seeded source, and only when a bird joins, so a
// replay with the same seed and clock repeats every wing beat. Birds are children of the
// controller's object, placed in world space; it is simplest to leave that object at the origin.
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/view/mesh.h"

namespace flocking {

// How a bird is drawn: one body, one right wing hinged at `wingHinge` of the body (the wing's
// own origin), mirrored for the left. Both face +z with y up.
struct BirdLook {
  engine::MeshPtr body;
  engine::MeshPtr wing;
  glm::vec3 wingHinge{0};
  float scale = 1;
};

// The volume the birds are drawn back to: a vertical cylinder round `centre`.
struct HomeArea {
  glm::vec3 centre{0, 5, 0};
  float radius = 6;
  float halfHeight = 1.5f;
};

// Tuning, in world units and seconds. The defaults suit birds about 0.5 long.
struct FlightSettings {
  float minSpeed = 2.0f;
  float maxSpeed = 4.0f;
  float maxSteer = 6.0f;             // largest change of velocity per second
  float neighbourRadius = 2.5f;      // alignment and cohesion look this far
  float separationRadius = 0.9f;     // birds closer than this push apart
  float separationWeight = 1.6f;
  float alignmentWeight = 0.8f;
  float cohesionWeight = 0.5f;
  float homeWeight = 2.5f;
  float wanderWeight = 0.6f;         // a slow personal drift, so the flock never settles
  float flapRate = 9.0f;             // wing beats per second, radians / 2 pi
  float flapAngle = 50.0f;           // degrees either side of level
  float bankFactor = 0.12f;          // degrees of roll per degree per second of turn
  float spawnMargin = 1.5f;          // how far outside the view a new bird appears
};

class FlockController : public engine::Component {
 public:
  std::string_view TypeName() const override { return "FlockController"; }

  BirdLook look;
  HomeArea home;
  FlightSettings flight;

  void SetBirdCount(int count);
  int BirdCount() const { return static_cast<int>(birds.size()); }
  void RemoveAllBirds();

  void Update() override;
  void OnDestroy() override { birds.clear(); }

  // Read-only views for tests and tools.
  glm::vec3 BirdPosition(int index) const { return birds[static_cast<std::size_t>(index)].position; }
  glm::vec3 BirdVelocity(int index) const { return birds[static_cast<std::size_t>(index)].velocity; }
  float WingAngle(int index) const;

 private:
  friend struct FlockControllerTestAccess;

  struct Bird {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::GameObject> leftWing;
    engine::Ref<engine::GameObject> rightWing;
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float flapPhase = 0;
    float flapRateFactor = 1;
    float wanderPhase = 0;
    float wanderRate = 0;
    float bank = 0;
  };

  void AddBird();
  glm::vec3 SpawnPoint(glm::vec3 direction) const;
  glm::vec3 Steering(std::size_t index) const;
  void Fly(Bird& bird, glm::vec3 steer, float dt);
  void Pose(Bird& bird, float turnRate, float dt);
  engine::GameObject& MakeWing(engine::GameObject& bird, float side);

  std::vector<Bird> birds;
  std::vector<glm::vec3> steering;  // this frame's, so every bird reacts to the same picture
};

}  // namespace flocking
