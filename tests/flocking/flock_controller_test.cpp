#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"

namespace flocking {

struct FlockControllerTestAccess {
  static void Place(FlockController& f, int i, glm::vec3 position, glm::vec3 velocity) {
    f.birds[static_cast<std::size_t>(i)].position = position;
    f.birds[static_cast<std::size_t>(i)].velocity = velocity;
  }
  static glm::vec3 Steering(const FlockController& f, int i) { return f.Steering(static_cast<std::size_t>(i)); }
};

namespace {

using Access = FlockControllerTestAccess;
using engine::GameObject;

engine::MeshPtr Box() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Box";
  return mesh;
}

// A flock over the origin seen by a camera looking down at it from the side, with the
// personal drift off so the neighbour rules can be read on their own.
struct FlockFixture {
  explicit FlockFixture(std::uint64_t seed = 7) : e(Options(seed)) {
    GameObject& cam = e.scene().CreateObject("Camera");
    cam.transform().SetPosition({0, 20, -30});
    cam.transform().SetRotation(engine::LookRotation(glm::vec3(0, 5, 0) - glm::vec3(0, 20, -30)));
    cam.AddComponent<engine::Camera>().orthographicSize = 8;
    flock = &e.scene().CreateObject("Flock").AddComponent<FlockController>();
    flock->look = {Box(), Box(), {0.04f, 0.03f, 0}, 1};
    flock->home = {{0, 5, 0}, 4, 1};
    e.Tick();
  }
  static engine::EngineOptions Options(std::uint64_t seed) {
    engine::EngineOptions o;
    o.randomSeed = seed;
    o.echoLog = false;
    return o;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.Tick();
  }
  int BirdObjects() const {
    int n = 0;
    for (const GameObject* child : flock->gameObject().Children()) n += child->IsDestroyed() ? 0 : 1;
    return n;
  }
  engine::Engine e;
  FlockController* flock;
};

TEST(FlockController, TheCountAddsAndRemovesBirdObjects) {
  FlockFixture f;
  f.flock->SetBirdCount(5);
  EXPECT_EQ(f.flock->BirdCount(), 5);
  EXPECT_EQ(f.BirdObjects(), 5);
  const GameObject& bird = *f.flock->gameObject().Children().front();
  EXPECT_NE(bird.GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(bird.Children().size(), 2u) << "two wings";

  f.flock->SetBirdCount(3);
  f.e.Tick();
  EXPECT_EQ(f.flock->BirdCount(), 3);
  EXPECT_EQ(f.BirdObjects(), 3);
  f.flock->SetBirdCount(-2);
  EXPECT_EQ(f.flock->BirdCount(), 0);
  f.flock->SetBirdCount(4);
  f.flock->RemoveAllBirds();
  f.e.Tick();
  EXPECT_EQ(f.flock->BirdCount(), 0);
  EXPECT_EQ(f.BirdObjects(), 0);
  f.Run(0.5);  // nothing left over to fly
}

TEST(FlockController, NewBirdsEnterFromOutsideTheViewAndGatherOverHome) {
  FlockFixture f;
  const engine::Camera& camera = *engine::Camera::Main(f.e.scene());
  f.flock->SetBirdCount(12);
  for (int i = 0; i < 12; ++i) {
    const glm::vec3 s = camera.WorldToScreenPoint(f.flock->BirdPosition(i), f.e.screen());
    const bool outside = s.x < 0 || s.y < 0 || s.x > static_cast<float>(f.e.screen().width) ||
                         s.y > static_cast<float>(f.e.screen().height);
    EXPECT_TRUE(outside) << "bird " << i << " appeared on screen at " << s.x << ", " << s.y;
  }
  f.Run(20);
  for (int i = 0; i < 12; ++i) {
    glm::vec3 offset = f.flock->BirdPosition(i) - f.flock->home.centre;
    EXPECT_LT(std::abs(offset.y), 4.0f) << i;
    offset.y = 0;
    EXPECT_LT(glm::length(offset), f.flock->home.radius + 4) << i;
  }
}

TEST(FlockController, SpeedStaysWithinItsLimits) {
  FlockFixture f;
  f.flock->SetBirdCount(20);
  for (int frame = 0; frame < 600; ++frame) {
    f.e.Tick();
    for (int i = 0; i < 20; ++i) {
      const float speed = glm::length(f.flock->BirdVelocity(i));
      ASSERT_GE(speed, f.flock->flight.minSpeed - 1e-3f);
      ASSERT_LE(speed, f.flock->flight.maxSpeed + 1e-3f);
    }
  }
}

TEST(FlockController, NeighbourRulesPartCloseBirdsAlignHeadingsAndPullStragglersIn) {
  FlockFixture f;
  f.flock->flight.wanderWeight = 0;
  f.flock->flight.maxSteer = 1000;  // read the rules unclipped
  f.flock->SetBirdCount(3);
  const glm::vec3 home = f.flock->home.centre;
  const glm::vec3 far{0, 0, 100};  // out of everyone's reach

  // Separation: a bird just right of another is pushed further right.
  Access::Place(*f.flock, 0, home, {0, 0, 3});
  Access::Place(*f.flock, 1, home + glm::vec3(0.3f, 0, 0), {0, 0, 3});
  Access::Place(*f.flock, 2, home + far, {0, 0, 3});
  EXPECT_GT(Access::Steering(*f.flock, 1).x, 0);
  EXPECT_LT(Access::Steering(*f.flock, 0).x, 0);

  // Alignment: a neighbour flying along +x turns a bird flying along +z towards +x.
  f.flock->flight.separationWeight = 0;
  f.flock->flight.cohesionWeight = 0;
  Access::Place(*f.flock, 1, home + glm::vec3(0, 0, 1.5f), {3, 0, 0});
  EXPECT_GT(Access::Steering(*f.flock, 0).x, 0);
  EXPECT_LT(Access::Steering(*f.flock, 0).z, 0);

  // Cohesion: a neighbour 2 units left pulls left.
  f.flock->flight.alignmentWeight = 0;
  f.flock->flight.cohesionWeight = 1;
  Access::Place(*f.flock, 1, home + glm::vec3(-2, 0, 0), {0, 0, 3});
  EXPECT_LT(Access::Steering(*f.flock, 0).x, 0);

  // Home: alone and beyond the radius, a bird is drawn back; inside it is left free.
  f.flock->flight.cohesionWeight = 0;
  Access::Place(*f.flock, 1, home + glm::vec3(10, 0, 0), {0, 0, 3});
  EXPECT_LT(Access::Steering(*f.flock, 1).x, 0);
  Access::Place(*f.flock, 1, home + glm::vec3(2, 0, 0), {0, 0, 3});
  EXPECT_EQ(Access::Steering(*f.flock, 1).x, 0);
  Access::Place(*f.flock, 1, home + glm::vec3(0, 5, 0), {0, 0, 3});
  EXPECT_LT(Access::Steering(*f.flock, 1).y, 0) << "above the band: drawn down";
}

TEST(FlockController, BirdsKeepApartOnceGathered) {
  FlockFixture f;
  f.flock->SetBirdCount(20);
  f.Run(15);
  int tooClose = 0;
  for (int i = 0; i < 20; ++i) {
    for (int j = i + 1; j < 20; ++j) {
      tooClose += glm::length(f.flock->BirdPosition(i) - f.flock->BirdPosition(j)) < 0.2f ? 1 : 0;
    }
  }
  EXPECT_LE(tooClose, 1);
}

TEST(FlockController, WingsBeatWithinTheirRange) {
  FlockFixture f;
  f.flock->SetBirdCount(1);
  float lowest = 360, highest = -360;
  for (int frame = 0; frame < 120; ++frame) {
    f.e.Tick();
    float a = f.flock->WingAngle(0);
    if (a > 180) a -= 360;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  const float reach = f.flock->flight.flapAngle + 8 + 1e-3f;
  EXPECT_LT(lowest, 0);
  EXPECT_GT(highest, 20);
  EXPECT_GE(lowest, -reach);
  EXPECT_LE(highest, reach);
}

TEST(FlockController, TheSameSeedFliesTheSameFlight) {
  const auto flight = [](std::uint64_t seed) {
    FlockFixture f(seed);
    f.flock->SetBirdCount(8);
    f.Run(3);
    f.flock->SetBirdCount(10);
    f.Run(3);
    std::vector<float> out;
    for (int i = 0; i < 10; ++i) {
      const glm::vec3 p = f.flock->BirdPosition(i);
      out.insert(out.end(), {p.x, p.y, p.z, f.flock->WingAngle(i)});
    }
    return out;
  };
  EXPECT_EQ(flight(11), flight(11));
  EXPECT_NE(flight(11), flight(12));
}

}  // namespace
}  // namespace flocking
