// Parts the front-end scenes (splash, lobby, level selector) share: their camera, the grassy
// island they stand on, and placed decorations.
//
//   engine::Camera& camera = FrontKit::MainCamera(scene, {0, 6, 0}, 40, 11, art::Palette::BACKGROUND);
//   FrontKit::Meadow(scene, ground, 7);
//   FrontKit::Prop(scene, ground, "Rock", art::RockMesh(3), {4, 0, 2}, 90, 1.2f);
#pragma once
#include <array>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/colour.h"
#include "engine/scene/scene.h"
#include "engine/view/camera.h"
#include "engine/view/mesh.h"
#include "engine/view/render_components.h"
#include "flocking/flock_controller.h"

class CodeEntry;
class Fader;

struct FrontKit {
  static constexpr const char* MAIN_CAMERA = "Main Camera";
  static constexpr int BLOCK_SIDES = 4;

  // A grass-topped stone block's meshes, built once per scene and shared by its blocks.
  struct BlockArt {
    engine::MeshPtr side;
    engine::MeshPtr sideGrass;
    engine::MeshPtr topGrass;
    engine::SpritePtr focus;  // the keyboard's focus mark
    BlockArt();
  };
  struct BlockColours {
    engine::Color side;
    engine::Color sideGrass;
    engine::Color top;
  };
  struct BlockParts {
    std::array<engine::MeshRenderer*, BLOCK_SIDES> sides{};
    std::array<engine::MeshRenderer*, BLOCK_SIDES> sideGrasses{};
    engine::MeshRenderer* top = nullptr;
  };
  // The block's parts as children of `parent` (standing on its origin), side i turned by 90 i.
  static BlockParts Block(engine::Scene& scene, engine::GameObject& parent, const BlockArt& art,
                          const BlockColours& colours);

  // The keyboard's focus on a block standing on `parent`'s origin: a dark square round its
  // foot, inactive until the block has the focus.
  static engine::GameObject& FocusMark(engine::Scene& scene, engine::GameObject& parent, const BlockArt& art);

  // An orthographic camera looking down at `pitch` degrees onto `target`, from the -z side.
  static engine::Camera& MainCamera(engine::Scene& scene, glm::vec3 target, float pitch, float orthographicSize,
                                    engine::Color background);
  // A round island of grass on a soil rim, its top at y = 0, centred on the parent's origin.
  static engine::GameObject& Meadow(engine::Scene& scene, engine::GameObject& parent, float radius);
  // A centred message panel, hidden: a title, a line of text, a close button at its top-right
  // corner and, when `confirmCaption` is given, a confirm button at its foot.
  struct PanelButtons {
    const char* closeName;
    std::function<void()> onClose;
    const char* confirmName = nullptr;
    const char* confirmCaption = nullptr;
    std::function<void()> onConfirm = {};
  };
  static engine::GameObject& MessagePanel(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                                          const std::string& title, const std::string& body, PanelButtons buttons);
  // The hidden "Enter code" panel on `canvas`, its controller on `controller`: a field for the
  // code, a line for the prompt or what is wrong, "Play" and a close button.
  static CodeEntry& CodePanel(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& controller,
                              Fader& fader, std::string returnScene);
  // The game's birds, built once per scene and shared by its flocks.
  static flocking::BirdLook Birds(float scale);
  // A flock (no birds yet) drawn back to `home`, a world-space area.
  static flocking::FlockController& Flock(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                          const flocking::BirdLook& look, flocking::HomeArea home);
  // The root position that puts the mass of a corner-massed decoration (the nature meshes and
  // the forest kit's copies keep theirs at NatureArt::CORNER towards +x/+z) on `spot`.
  static glm::vec3 CornerRoot(glm::vec3 spot, float yaw, float scale);
  // A mesh object with a contact shadow, turned by `yaw` and scaled uniformly.
  static engine::MeshRenderer& Prop(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    engine::MeshPtr mesh, glm::vec3 localPosition, float yaw, float scale);
};
