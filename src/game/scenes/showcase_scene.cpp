#include "game/scenes/showcase_scene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/view/camera.h"
#include "engine/engine.h"
#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/art/forest_floor_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"
#include "game/board/character.h"
#include "game/board/character_kit.h"
#include "game/board/path.h"
#include "game/board/piece_kit.h"
#include "game/play/game_camera.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/level_screen_layout.h"
#include "game/scenes/scene_parts.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;
using Layout = LevelSceneLayout;

constexpr engine::Color INK = ScenePart::INK;
constexpr float FLASH_ALPHA = 0.7f;

struct Placement {
  const char* name;
  unsigned openSides;
  glm::vec3 cell;
  float yaw;
};

// A road from the start base (south) that turns east, climbs north to the selected cross and
// waits for one more straight below the end base; a side arm runs west to the middle base.
constexpr Placement ROAD[] = {
    {"Straight", PieceKit::STRAIGHT, {-1.5f, 0, -4.5f}, 0},
    {ShowcaseScene::GLOWING_PIECE, PieceKit::CORNER, {-1.5f, 0, -1.5f}, 90},
    {"Tee", PieceKit::TEE, {1.5f, 0, -1.5f}, 0},
    {ShowcaseScene::SELECTED_PIECE, PieceKit::CROSS, {1.5f, 0, 1.5f}, 0},
    {"Straight", PieceKit::STRAIGHT, {-4.5f, 0, 1.5f}, 90},
    {ShowcaseScene::INVALID_PIECE, PieceKit::CORNER, {4.5f, 0, -1.5f}, 180},
};

struct BasePlacement {
  int kind;
  glm::vec3 corner;
  float yaw;
};

// Start (south), end (north) and middle (west); each pad lies in the ring outside the board.
constexpr BasePlacement BASES[] = {{1, {-3, 0, -6}, 0}, {2, {3, 0, 6}, 180}, {3, {-6, 0, 3}, 90}};

enum class Decoration { DeadTree, LivingTree, Rock };

struct ForestSpot {
  Decoration kind;
  glm::vec3 cell;  // a cell of the ring round the board
  int quarterTurns;  // picks the corner the decoration stands at
  float height;
  std::uint32_t seed;
};

// Tall trees stand behind the board and at its sides; near the viewer only rocks, so no
// trunk or crown hides a cell.
constexpr ForestSpot FOREST[] = {
    // Behind the board.
    {Decoration::LivingTree, {7.5f, 0, 7.5f}, 0, 1.0f, 3},
    {Decoration::DeadTree, {4.5f, 0, 7.5f}, 3, 0.9f, 11},
    {Decoration::LivingTree, {-1.5f, 0, 7.5f}, 0, 0.85f, 8},
    {Decoration::LivingTree, {-4.5f, 0, 7.5f}, 3, 0.95f, 14},
    {Decoration::DeadTree, {-7.5f, 0, 7.5f}, 3, 0.8f, 4},
    {Decoration::LivingTree, {7.5f, 0, 4.5f}, 1, 0.9f, 6},
    {Decoration::Rock, {7.5f, 0, 1.5f}, 1, 1, 9},
    {Decoration::DeadTree, {7.5f, 0, -1.5f}, 1, 0.75f, 9},
    {Decoration::LivingTree, {7.5f, 0, -4.5f}, 1, 0.7f, 2},
    {Decoration::LivingTree, {7.5f, 0, -7.5f}, 1, 0.8f, 12},
    {Decoration::LivingTree, {-7.5f, 0, 4.5f}, 3, 0.8f, 5},
    // In front: low things only.
    {Decoration::Rock, {-7.5f, 0, -1.5f}, 2, 1, 7},
    {Decoration::DeadTree, {-7.5f, 0, -4.5f}, 2, 0.6f, 1},
    {Decoration::Rock, {-7.5f, 0, -7.5f}, 2, 1, 4},
    {Decoration::Rock, {-4.5f, 0, -7.5f}, 2, 1, 3},
    {Decoration::Rock, {4.5f, 0, -7.5f}, 1, 1, 6},
    {Decoration::DeadTree, {1.5f, 0, -7.5f}, 1, 0.6f, 13},
};

// One template per shape, so copies of a shape share their art.
struct ShapeKit {
  engine::Template straight = PieceKit::Straight();
  engine::Template corner = PieceKit::Corner();
  engine::Template tee = PieceKit::Tee();
  engine::Template cross = PieceKit::Cross();

  const engine::Template& Shape(unsigned openSides) const {
    switch (openSides) {
      case PieceKit::STRAIGHT: return straight;
      case PieceKit::CORNER: return corner;
      case PieceKit::TEE: return tee;
      default: return cross;
    }
  }
};

// Sets the still life up once every part is awake: pieces wake floating, so the placed ones
// are put down here, the way the level's controller puts them down.
class ShowcaseStage : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ShowcaseStage"; }

  struct Placed {
    engine::Ref<Path> path;
    glm::vec3 cell;
  };
  engine::Ref<GameObject> nodeWorldPaths;
  std::vector<Placed> placed;
  std::vector<engine::Ref<Path>> floating;
  engine::Ref<Path> selected;
  engine::Ref<Path> invalid;
  engine::Ref<Path> glowing;
  engine::Ref<Character> character;
  engine::Template flash = PieceKit::RectFlash();

  void Start() override {
    for (const Placed& p : placed) {
      p.path->Place(nodeWorldPaths.Get(), p.cell);
      // At full size, not popped: a pop's overshoot would touch the neighbours, and the end
      // of that overlap would clear the invalid marker shown below.
      p.path->connectors->SetActive(true);
    }
    for (const engine::Ref<Path>& p : floating) p->StartPopping();
    selected->ShowSelector();
    invalid->ShowInvalidView();
    glowing->ShowHilight();
    character->StaringAt(&selected->gameObject());
    // The flash of the drop that just happened, lying on the selected piece.
    GameObject& fx = gameObject().scene().Instantiate(flash, &selected->gameObject());
    fx.GetComponent<engine::SpriteRenderer>()->color = art::Palette::WHITE.WithAlpha(FLASH_ALPHA);
  }
};

engine::MeshRenderer& AddMesh(GameObject& o, engine::MeshPtr mesh, bool castsShadow) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castsShadow = castsShadow;
  return renderer;
}

GameCamera& BuildCamera(Scene& s) {
  GameObject& rig = s.CreateObject("CameraRig");
  GameObject& cameraObject = ScenePart::Child(s, rig, "Main Camera");
  cameraObject.transform().SetPosition(Layout::CAMERA_POSITION);
  cameraObject.transform().SetRotation(engine::FromEuler(Layout::CAMERA_EULER));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = art::Palette::BACKGROUND;
  auto& fit = rig.AddComponent<GameCamera>();
  fit.target = &camera;
  return fit;
}

void BuildRoad(Scene& s, GameObject& world, const ShapeKit& kit, ShowcaseStage& stage) {
  GameObject& node = ScenePart::Child(s, world, "WorldPaths");
  stage.nodeWorldPaths = &node;
  for (const Placement& p : ROAD) {
    GameObject& piece = s.Instantiate(kit.Shape(p.openSides), &node, p.cell, engine::Yaw(p.yaw));
    piece.name = p.name;
    stage.placed.push_back({piece.GetComponent<Path>(), p.cell});
  }
  stage.selected = s.Find(ShowcaseScene::SELECTED_PIECE)->GetComponent<Path>();
  stage.invalid = s.Find(ShowcaseScene::INVALID_PIECE)->GetComponent<Path>();
  stage.glowing = s.Find(ShowcaseScene::GLOWING_PIECE)->GetComponent<Path>();
}

GameObject& BuildBases(Scene& s, GameObject& world) {
  GameObject& node = ScenePart::Child(s, world, "WorldBases");
  GameObject* start = nullptr;
  for (const BasePlacement& b : BASES) {
    GameObject& base = s.Instantiate(PieceKit::Base(b.kind), &node, b.corner, engine::Yaw(b.yaw));
    if (!start) start = &base;
  }
  return *start;
}

void BuildCharacter(Scene& s, GameObject& world, const GameObject& startBase, ShowcaseStage& stage) {
  GameObject& character = s.Instantiate(CharacterKit::Character(), &world, startBase.transform().Position(),
                                        engine::Yaw(0));
  character.name = ShowcaseScene::CHARACTER;
  stage.character = character.GetComponent<Character>();
}

void BuildFloatingPieces(Scene& s, const ShapeKit& kit, ShowcaseStage& stage) {
  GameObject& node = s.CreateObject("FloatingPaths");
  const unsigned shapes[] = {PieceKit::STRAIGHT, PieceKit::CORNER, PieceKit::TEE};
  const int count = static_cast<int>(std::size(shapes));
  for (int i = 0; i < count; ++i) {
    GameObject& piece = s.Instantiate(kit.Shape(shapes[i]), &node, Layout::FloatingHome(i, count), engine::Yaw(0));
    piece.transform().localScale = glm::vec3(Layout::FLOATING_SCALE);
    stage.floating.emplace_back(piece.GetComponent<Path>());
  }
}

void BuildForest(Scene& s, GameObject& world) {
  GameObject& node = ScenePart::Child(s, world, "Environment");
  for (const ForestSpot& spot : FOREST) {
    // On the forest floor, as in a level.
    GameObject& o = ScenePart::Child(s, node, "Decoration", spot.cell + glm::vec3(0, art::ForestFloorArt::TOP, 0));
    o.transform().localRotation = engine::Yaw(90.0f * static_cast<float>(spot.quarterTurns));
    o.transform().localScale = {1, spot.height, 1};
    switch (spot.kind) {
      case Decoration::DeadTree: AddMesh(o, art::DeadTreeMesh(spot.seed), true); break;
      case Decoration::LivingTree: AddMesh(o, art::LivingTreeMesh(spot.seed), true); break;
      case Decoration::Rock: AddMesh(o, art::RockMesh(spot.seed), true); break;
    }
  }
}

void BuildInterface(Scene& s) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  GameObject& caption = ScenePart::Child(s, canvas, ShowcaseScene::CAPTION);
  ScenePart::Rect(caption, {0.5f, 1}, {0, Layout::CAPTION_Y}, Layout::CAPTION_SIZE);
  auto& text = caption.AddComponent<engine::Text>();
  text.text = ShowcaseScene::CAPTION_TEXT;
  text.fontSize = Layout::CAPTION_FONT;
  text.color = INK;

  const float pauseInset = Layout::EDGE_MARGIN + Layout::PAUSE_SIZE / 2;
  ScenePart::IconButton(s, canvas, "ButtonPause", art::Icon::Pause, {1, 1}, {-pauseInset, -pauseInset}, Layout::PAUSE_SIZE);
  const glm::vec2 bottom{0.5f, 0};
  const float row = Layout::BUTTON_ROW_Y, spacing = Layout::BUTTON_SPACING, size = Layout::BUTTON_SIZE;
  ScenePart::IconButton(s, canvas, "ButtonRotatePathLeft", art::Icon::TurnLeft, bottom, {-spacing, row}, size);
  ScenePart::IconButton(s, canvas, "ButtonRemovePath", art::Icon::SendBack, bottom, {0, row}, size);
  ScenePart::IconButton(s, canvas, "ButtonRotatePathRight", art::Icon::TurnRight, bottom, {spacing, row}, size);
}

}  // namespace

void ShowcaseScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, &ShowcaseScene::Build); }

void ShowcaseScene::Build(Scene& s) {
  const ShapeKit kit;
  auto& stage = s.CreateObject("Showcase").AddComponent<ShowcaseStage>();
  GameCamera& camera = BuildCamera(s);
  GameObject& board = s.CreateObject("Board");
  GameObject& world = ScenePart::Child(s, board, "World");
  AddMesh(ScenePart::Child(s, world, "Ground"), art::BoardGroundMesh(), false);
  AddMesh(ScenePart::Child(s, world, "ForestFloor"), art::ForestFloorMesh(false), false);
  BuildRoad(s, world, kit, stage);
  GameObject& start = BuildBases(s, world);
  BuildCharacter(s, world, start, stage);
  BuildForest(s, world);
  BuildFloatingPieces(s, kit, stage);
  BuildInterface(s);
  // The pieces wait where a level's would, in the band below the board.
  auto& layout = s.CreateObject("ScreenLayout").AddComponent<LevelScreenLayout>();
  layout.camera = &camera;
  layout.pieces = stage.floating;
}

}  // namespace game
