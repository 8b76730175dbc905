/*
 * Times a whole engine tick, and a single downward ray, over the same field of still solid boxes
 * and circling triggers. Each benchmark builds its own engine and field, then ticks once before
 * its timed loop. In the frame benchmark every tick moves the triggers, so overlaps keep starting
 * and ending and the listeners are called; the ray benchmark never ticks again, so its field
 * stands still.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

// Circles its start point so it keeps crossing the grid's boxes.
class Orbiter : public engine::Component {
 public:
  Orbiter(glm::vec3 centre, float phase) : centre_(centre), angle_(phase) {}
  std::string_view TypeName() const override { return "Orbiter"; }
  // The position is worked out from the fixed centre each time, so rounding does not make the
  // orbit drift. At 3 radians a second a circle takes about 2.1 s.
  void Update() override {
    angle_ += RADIANS_PER_SECOND * engine().clock().deltaTime;
    transform().localPosition = centre_ + glm::vec3(std::cos(angle_), 0, std::sin(angle_)) * RADIUS;
  }

 private:
  static constexpr float RADIANS_PER_SECOND = 3;
  static constexpr float RADIUS = 2;
  glm::vec3 centre_;
  float angle_;
};

// Reacts to every report the way a connector looks for its own kind.
class Listener : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Listener"; }
  // Enters and exits both add one, so reports counts events, not current overlaps.
  void OnTriggerEnter(engine::Collider& other) override { reports += other.GetComponent<Listener>() != nullptr; }
  void OnTriggerExit(engine::Collider& other) override { reports += other.GetComponent<Listener>() != nullptr; }
  long reports = 0;
};

// 300 solid boxes on a 20 x 15 grid and 100 trigger volumes (spheres and boxes) moving
// through them every frame; a tick is the whole frame, physics included.
void BuildField(engine::Engine& e) {
  for (int i = 0; i < 300; ++i) {
    auto& o = e.scene().CreateObject("Box" + std::to_string(i));
    // The remainder gives the column and the whole-number quotient the row: box 47 is column 7,
    // row 2, at x = -4.5, z = -8.
    o.transform().localPosition = {static_cast<float>(i % 20) * 1.5f - 15, 0, static_cast<float>(i / 20) * 1.5f - 11};
    o.AddComponent<engine::BoxCollider>();
    o.AddComponent<Listener>();
  }
  for (int i = 0; i < 100; ++i) {
    auto& o = e.scene().CreateObject("Trigger" + std::to_string(i));
    glm::vec3 centre{static_cast<float>(i % 10) * 3 - 15, 0, static_cast<float>(i / 10) * 2.2f - 11};
    o.AddComponent<Orbiter>(centre, static_cast<float>(i));
    engine::Collider* c;
    if (i % 2 == 0) {
      c = &o.AddComponent<engine::SphereCollider>();
    } else {
      c = &o.AddComponent<engine::BoxCollider>();
      // The turn lasts because Orbiter writes only the position.
      o.transform().SetEulerAngles({0, static_cast<float>(i) * 7, 0});
    }
    c->isTrigger = true;
    o.AddComponent<Listener>();
  }
}

void BM_PhysicsFrame(benchmark::State& state) {
  engine::Engine e;
  BuildField(e);
  e.Tick();
  for (auto _ : state) e.Tick();
  // Inverting the rate gives time per frame: 1000 frames in 0.5 s yield 0.0005 s.
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["overlaps"] = static_cast<double>(e.physics().OverlapCount());
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

void BM_RaycastThroughField(benchmark::State& state) {
  engine::Engine e;
  BuildField(e);
  e.Tick();
  engine::RaycastHit hit;
  float x = -15;
  for (auto _ : state) {
    // The ray's x climbs by 0.37 until it passes 15, then returns to -15, so successive rays meet
    // the field at different places.
    x = x > 15 ? -15 : x + 0.37f;
    benchmark::DoNotOptimize(e.physics().Raycast(e.scene(), {{x, 10, 0}, {0, -1, 0}}, hit));
  }
}
BENCHMARK(BM_RaycastThroughField)->Unit(benchmark::kMicrosecond);

}  // namespace
