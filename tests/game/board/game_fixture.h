// A headless engine with a fixed-step clock for game tests, plus helpers to lay out pieces.
#pragma once
#include <memory>

#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "game/board/character_kit.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"

// The kit's templates, built once for the whole test run (their art is costly to build).
struct Kit {
  engine::Template straight = PieceKit::Straight();
  engine::Template corner = PieceKit::Corner();
  engine::Template tee = PieceKit::Tee();
  engine::Template cross = PieceKit::Cross();
  engine::Template base[3] = {PieceKit::Base(1), PieceKit::Base(2), PieceKit::Base(3)};
  engine::Template character = CharacterKit::Character();

  static const Kit& Get() {
    static const Kit kit;
    return kit;
  }
};

struct GameFixture {
  explicit GameFixture(double step = 1.0 / 60) : e(Options(step)) { e.Tick(); }

  static engine::EngineOptions Options(double step) {
    engine::EngineOptions o;
    o.clock = std::make_unique<engine::FixedStepClock>(step);
    o.echoLog = false;
    return o;
  }

  engine::Scene& scene() { return e.scene(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.Tick();
  }
  // Ticks until at least `seconds` more have passed on the game clock.
  void Run(double seconds) {
    double until = e.clock().exactTime + seconds - 1e-9;
    while (e.clock().exactTime < until) e.Tick();
  }

  engine::GameObject& Spawn(const engine::Template& t, glm::vec3 position, float yaw = 0,
                            engine::GameObject* parent = nullptr) {
    return scene().Instantiate(t, parent, position, engine::Yaw(yaw));
  }
  // A piece as it is once popped in: connectors live.
  engine::GameObject& Lay(const engine::Template& t, glm::vec3 position, float yaw = 0,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject& piece = Spawn(t, position, yaw, parent);
    if (Path* path = piece.GetComponent<Path>()) path->connectors->SetActive(true);
    return piece;
  }

  const Kit& kit = Kit::Get();
  engine::Engine e;
};
