/*
 * Registers the scene's builder and assembles the scene in one pass: camera, meadow with its tree
 * and smaller props, text canvas, fader and manager. The text sits on a canvas of order 10 and the
 * fader on one of order 100, so the fade covers the title. The manager comes last because it is
 * handed the fader, which must exist by then.
 */
#include "game/scenes/splash_scene.h"

#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/effects/fader.h"
#include "game/frontend/splash_manager.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/scene_parts.h"

namespace {

constexpr float MEADOW_RADIUS = 5.4f;
constexpr float TITLE_FONT = 170;
constexpr float CREDIT_FONT = 44;

}  // namespace

void SplashScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

void SplashScene::Build(engine::Scene& s) {
  // The meadow sits in the lower half, under the title.
  FrontKit::MainCamera(s, {0, 2.6f, 3}, 28, 10, art::Palette::BACKGROUND);
  engine::GameObject& ground = s.CreateObject("Ground");
  FrontKit::Meadow(s, ground, MEADOW_RADIUS);
  FrontKit::Prop(s, ground, "LargeTree", art::LargeTreeMesh(), {0, 0, 0.5f}, 20, 0.9f);
  struct Spot {
    const char* name;
    engine::MeshPtr mesh;
    glm::vec3 at;  // where its mass stands on the meadow
    float yaw;
    float scale;
  };
  const Spot spots[] = {
      {"Rock1", art::RockMesh(3), {-3.2f, 0, -2.6f}, 180, 1.8f},
      {"Rock2", art::RockMesh(8), {3.4f, 0, -1.8f}, 90, 1.5f},
      {"Bush", art::LivingTreeMesh(4), {3.3f, 0, 1.8f}, 0, 1.2f},
      {"Pine", art::LivingTreeMesh(7), {-3.3f, 0, 1.6f}, 270, 1.3f},
  };
  for (const Spot& spot : spots) {
    // CornerRoot gets the same yaw and scale as Prop, because both decide where the mesh's mass
    // lands relative to its root; change them together.
    FrontKit::Prop(s, ground, spot.name, spot.mesh, FrontKit::CornerRoot(spot.at, spot.yaw, spot.scale), spot.yaw,
                   spot.scale);
  }

  engine::GameObject& canvas = ScenePart::Canvas(s, "Canvas", ScenePart::CONTROL_ORDER);
  ScenePart::Label(s, canvas, TEXT_TITLE, "Mossgate", {0.5f, 1}, {0, -420}, {1000, 240}, TITLE_FONT);
  engine::Text& credit =
      ScenePart::Label(s, canvas, "TextCredit", "a Tidewren game", {0.5f, 0}, {0, 150}, {700, 80}, CREDIT_FONT);
  // Label colours its text INK, so the credit's own colour has to be set afterwards.
  credit.color = art::Palette::BARK;

  Fader& fader = ScenePart::FaderCanvas(s);
  s.CreateObject(SPLASH_MANAGER).AddComponent<SplashManager>().fader = &fader;
}
