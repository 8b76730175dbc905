/*
 * Assembles the scenery and panels of the front-end scenes in code. The functions that make
 * objects add them to the given scene, fill in their components and return what the caller may
 * still want to adjust. Nothing is remembered between calls: art shared by several objects travels
 * in BlockArt and BirdLook values that the caller builds first and passes in. The panels and the
 * focus mark come back inactive, so they stay unseen until something activates them.
 */
#include "game/scenes/front_kit.h"

#include <cmath>

#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec2.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"
#include "game/frontend/code_entry.h"
#include "game/scenes/scene_parts.h"

namespace {

// In an orthographic view the distance changes no sizes; it only has to keep the scenery between
// the clip planes.
constexpr float CAMERA_DISTANCE = 60;
constexpr int MEADOW_SIDES = 28;
constexpr float MEADOW_DEPTH = 1.2f;
constexpr float PANEL_WIDTH = 860;
constexpr float PANEL_TITLE_FONT = 64;
constexpr float PANEL_BODY_FONT = 44;
constexpr glm::vec2 PANEL_TITLE_SIZE{780, 100};
constexpr glm::vec2 PANEL_BODY_SIZE{780, 80};
constexpr glm::vec2 PANEL_CONFIRM_SIZE{460, 150};
// Centres below the panel's top edge; the title starts under the close button's corner, so a
// long one never runs beneath it.
constexpr float PANEL_TITLE_Y = 210;
constexpr float PANEL_BODY_Y = 320;
constexpr float PANEL_GAP = 50;   // from the body line to the confirm button
constexpr float PANEL_FOOT = 80;  // below the last part
constexpr float CLOSE_SIZE = 130;

engine::MeshPtr MeadowMesh(float radius) {
  art::MeshBuilder b;
  b.Column(MEADOW_SIDES, radius * 0.86f, radius * 0.97f, -MEADOW_DEPTH, -0.12f, art::Palette::SOIL,
           art::Palette::SOIL);
  b.Column(MEADOW_SIDES, radius * 0.97f, radius, -0.12f, 0, art::Palette::GRASS_DARK, art::Palette::GRASS);
  // A few paler patches break the lawn up.
  art::Prng rng(5);
  // The generator starts from a fixed seed, so repeated calls draw the same patches. Distances
  // scale with the radius but patch sizes do not: at radius 7 the farthest patch reaches 5.25 +
  // 1.1 = 6.35, still on the lawn, while a radius under 4.4 could let one overhang.
  for (int i = 0; i < 9; ++i) {
    const float angle = rng.Range(0.0f, 360.0f);
    const float distance = rng.Range(0.2f, 0.75f) * radius;
    b.PushTransform(glm::translate(glm::mat4(1), {distance * std::cos(glm::radians(angle)), 0,
                                                  distance * std::sin(glm::radians(angle))}));
    // The patch tops out at 0.02, just above the lawn at 0, so the two surfaces do not compete for
    // the same depth.
    b.Column(7, rng.Range(0.5f, 1.1f), rng.Range(0.4f, 0.9f), 0, 0.02f, art::Palette::GRASS_LIGHT,
             art::Palette::GRASS_LIGHT, rng.Range(0.0f, 50.0f));
    b.PopTransform();
  }
  return b.Build("Meadow");
}

}  // namespace

// Block and FocusMark copy only the handles held here, so any number of blocks can share one set
// of meshes.
FrontKit::BlockArt::BlockArt()
    : side(art::LevelBlockSideMesh()),
      sideGrass(art::LevelBlockSideGrassMesh()),
      topGrass(art::LevelBlockTopGrassMesh()),
      focus(art::SquareHaloSprite()) {}

engine::GameObject& FrontKit::FocusMark(engine::Scene& scene, engine::GameObject& parent, const BlockArt& art) {
  constexpr float HEIGHT = 0.03f;  // just above the ground, under the block's shadow
  constexpr float MARGIN = 0.3f;
  constexpr float ALPHA = 0.75f;  // of the ink: plain on every page's pale ground
  engine::GameObject& mark = ScenePart::Child(scene, parent, "Focus", {0, HEIGHT, 0});
  mark.transform().localRotation = engine::FromEuler({90, 0, 0});
  auto& ring = mark.AddComponent<engine::SpriteRenderer>();
  ring.sprite = art.focus;
  const float across = 2 * (art::LevelBlockArt::HALF + MARGIN) / art::EffectArt::HALO_LINE;
  ring.size = {across, across};
  ring.color = ScenePart::INK.WithAlpha(ALPHA);
  mark.SetActive(false);
  return mark;
}

// The returned pointers do not own the renderers; they are for recolouring the parts and hold only
// while the block's objects live.
FrontKit::BlockParts FrontKit::Block(engine::Scene& scene, engine::GameObject& parent, const BlockArt& art,
                                     const BlockColours& colours) {
  const auto part = [&](const std::string& name, const engine::MeshPtr& mesh, float yaw, engine::Color colour) {
    engine::GameObject& o = ScenePart::Child(scene, parent, name);
    o.transform().localRotation = engine::Yaw(yaw);
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = colour;
    return &renderer;
  };
  BlockParts parts;
  for (int i = 0; i < BLOCK_SIDES; ++i) {
    // One side mesh serves all four faces, turned by 0, 90, 180 and 270 degrees.
    const float yaw = 90.0f * static_cast<float>(i);
    parts.sides[i] = part("Side" + std::to_string(i), art.side, yaw, colours.side);
    parts.sideGrasses[i] = part("SideGrass" + std::to_string(i), art.sideGrass, yaw, colours.sideGrass);
  }
  parts.top = part("TopGrass", art.topGrass, 0, colours.top);
  return parts;
}

engine::Camera& FrontKit::MainCamera(engine::Scene& scene, glm::vec3 target, float pitch, float orthographicSize,
                                     engine::Color background) {
  engine::GameObject& o = scene.CreateObject(MAIN_CAMERA);
  const glm::quat rotation = engine::FromEuler({pitch, 0, 0});
  o.transform().SetRotation(rotation);
  // Steps back from the target along the view direction, so the target sits at the centre of the
  // picture. With pitch 40 and target (0, 6, 0) the camera stands near (0, 44.6, -46).
  o.transform().SetPosition(target - rotation * glm::vec3(0, 0, 1) * CAMERA_DISTANCE);
  auto& camera = o.AddComponent<engine::Camera>();
  camera.orthographicSize = orthographicSize;
  camera.backgroundColor = background;
  camera.farClip = CAMERA_DISTANCE * 3;
  return camera;
}

engine::GameObject& FrontKit::Meadow(engine::Scene& scene, engine::GameObject& parent, float radius) {
  engine::GameObject& o = ScenePart::Child(scene, parent, "Meadow");
  o.AddComponent<engine::MeshRenderer>().mesh = MeadowMesh(radius);
  return o;
}

engine::GameObject& FrontKit::MessagePanel(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                                          const std::string& title, const std::string& body, PanelButtons buttons) {
  // Laid out downwards from the top edge; the panel ends a foot below its last part.
  const float bodyBottom = PANEL_BODY_Y + PANEL_BODY_SIZE.y / 2;
  const float confirmY = bodyBottom + PANEL_GAP + PANEL_CONFIRM_SIZE.y / 2;
  // The confirm button depends on confirmName alone, and a name needs a caption with it. With the
  // button the content ends at 485 + 75 = 560 and the panel is 640 high; without it, at 360 and
  // 440.
  const float contentBottom = buttons.confirmName ? confirmY + PANEL_CONFIRM_SIZE.y / 2 : bodyBottom;
  const glm::vec2 size{PANEL_WIDTH, contentBottom + PANEL_FOOT};
  engine::GameObject& panel = ScenePart::Panel(scene, canvas, name, {0.5f, 0.5f}, {0, 0}, size);
  ScenePart::Label(scene, panel, "TextTitle", title, {0.5f, 1}, {0, -PANEL_TITLE_Y}, PANEL_TITLE_SIZE, PANEL_TITLE_FONT);
  ScenePart::Label(scene, panel, "TextBody", body, {0.5f, 1}, {0, -PANEL_BODY_Y}, PANEL_BODY_SIZE, PANEL_BODY_FONT);
  // The centre lies 90 in from the corner, so the button ends 155 below the top edge, just above
  // the title's box, which starts at 210 - 50 = 160.
  ScenePart::IconButton(scene, panel, buttons.closeName, art::Icon::Close, {1, 1}, {-90, -90}, CLOSE_SIZE,
                        std::move(buttons.onClose));
  if (buttons.confirmName) {
    ScenePart::TextButton(scene, panel, buttons.confirmName, buttons.confirmCaption, {0.5f, 1}, {0, -confirmY},
                          PANEL_CONFIRM_SIZE, std::move(buttons.onConfirm));
  }
  panel.SetActive(false);
  return panel;
}

CodeEntry& FrontKit::CodePanel(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& controller,
                               Fader& fader, std::string returnScene) {
  constexpr glm::vec2 FIELD_SIZE{700, 150};
  constexpr float FIELD_Y = 270;
  constexpr float MESSAGE_Y = 420;
  constexpr float PLAY_Y = 580;
  const glm::vec2 size{PANEL_WIDTH, PLAY_Y + PANEL_CONFIRM_SIZE.y / 2 + PANEL_FOOT};
  // The component sits on the controller, not on the panel, so hiding the panel does not
  // deactivate it. It is added first because the buttons' callbacks need a reference to it.
  auto& entry = controller.AddComponent<CodeEntry>();
  const engine::Ref<CodeEntry> ref = &entry;
  engine::GameObject& panel = ScenePart::Panel(scene, canvas, CodeEntry::PANEL, {0.5f, 0.5f}, {0, 0}, size);
  // Raised to 130 below the edge, beside the close button rather than under it; this works because
  // the fixed title is short and centred.
  ScenePart::Label(scene, panel, "TextTitle", "Enter code", {0.5f, 1}, {0, -PANEL_TITLE_Y + 80}, PANEL_TITLE_SIZE,
                   PANEL_TITLE_FONT);
  engine::GameObject& field = scene.CreateObject("CodeField", &panel);
  entry.field = &ScenePart::Rect(field, {0.5f, 1}, {0, -FIELD_Y}, FIELD_SIZE);
  auto& box = field.AddComponent<engine::Image>();
  box.sprite = art::PanelSprite(FIELD_SIZE);
  box.color = art::Palette::BACKGROUND;
  entry.textTyped = &ScenePart::Label(scene, field, CodeEntry::TEXT_CODE, "", {0.5f, 0.5f}, {0, 0}, FIELD_SIZE, 80);
  entry.textMessage = &ScenePart::Label(scene, panel, CodeEntry::TEXT_MESSAGE, CodeEntry::PROMPT, {0.5f, 1},
                                        {0, -MESSAGE_Y}, {780, 110}, 40);
  ScenePart::IconButton(scene, panel, CodeEntry::BUTTON_CLOSE, art::Icon::Close, {1, 1}, {-90, -90}, CLOSE_SIZE,
                        ScenePart::Call(ref, &CodeEntry::Hide));
  ScenePart::TextButton(scene, panel, CodeEntry::BUTTON_PLAY, "Play", {0.5f, 1}, {0, -PLAY_Y}, PANEL_CONFIRM_SIZE,
                        ScenePart::Call(ref, &CodeEntry::PlayButtonClicked));
  panel.SetActive(false);
  entry.panel = &panel;
  entry.fader = &fader;
  entry.returnScene = std::move(returnScene);
  return entry;
}

flocking::BirdLook FrontKit::Birds(float scale) {
  return {art::BirdBodyMesh(), art::BirdWingMesh(), art::NatureArt::BIRD_WING_HINGE, scale};
}

flocking::FlockController& FrontKit::Flock(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                           const flocking::BirdLook& look, flocking::HomeArea home) {
  engine::GameObject& o = scene.CreateObject(name, parent);
  o.AddComponent<engine::SceneArt>().meshes = {look.body, look.wing};  // birds join later
  auto& flock = o.AddComponent<flocking::FlockController>();
  flock.look = look;
  flock.home = home;
  return flock;
}

// Undoes the offset that Prop's turn and scale give the mass, so pass the same yaw and scale to
// both, and a spot in the parent's space. If CORNER * scale were 2, spot (4, 0, 2) at yaw 0 would
// give the root (2, 0, 0).
glm::vec3 FrontKit::CornerRoot(glm::vec3 spot, float yaw, float scale) {
  const float corner = art::NatureArt::CORNER * scale;
  return spot - engine::Yaw(yaw) * glm::vec3(corner, 0, corner);
}

engine::MeshRenderer& FrontKit::Prop(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     engine::MeshPtr mesh, glm::vec3 localPosition, float yaw, float scale) {
  engine::GameObject& o = ScenePart::Child(scene, parent, name, localPosition);
  o.transform().localRotation = engine::Yaw(yaw);
  o.transform().localScale = glm::vec3(scale);
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castsShadow = true;
  return renderer;
}
