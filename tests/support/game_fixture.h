// The headless harness with the board kit at hand, for tests that lay pieces out by hand in an
// otherwise empty scene (no level, no input): the scene is started before the test begins.
//
//   GameFixture f;                                   // 1/60 s steps; or GameFixture f(0.05)
//   engine::GameObject& piece = f.Lay(f.kit.cross, {1.5f, 0, 1.5f}, 90);
//   f.Frames(2);  f.Seconds(0.5);  f.engine().scene().FindAll<Connector>();
#pragma once
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/board/character_kit.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"
#include "platform/headless/headless_driver.h"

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

struct GameFixture : platform::HeadlessDriver {
  explicit GameFixture(double step = engine::FixedStepClock::DEFAULT_STEP) : HeadlessDriver(Options(step)) {
    Frames(1);
  }

  static platform::HeadlessOptions Options(double step) {
    platform::HeadlessOptions o;
    o.step = step;
    return o;
  }

  engine::GameObject& Spawn(const engine::Template& t, glm::vec3 position, float yaw = 0,
                            engine::GameObject* parent = nullptr) {
    return engine().scene().Instantiate(t, parent, position, engine::Yaw(yaw));
  }
  // A piece as it is once popped in: connectors live.
  engine::GameObject& Lay(const engine::Template& t, glm::vec3 position, float yaw = 0,
                          engine::GameObject* parent = nullptr) {
    engine::GameObject& piece = Spawn(t, position, yaw, parent);
    if (Path* path = piece.GetComponent<Path>()) path->connectors->SetActive(true);
    return piece;
  }

  const Kit& kit = Kit::Get();
};
