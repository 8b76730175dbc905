#include "game/scenes/workshop_scene.h"

#include <string>

#include "engine/core/orientation.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"
#include "game/art/board_meshes.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"
#include "game/board/level_solver.h"
#include "game/board/piece_kit.h"
#include "game/effects/fader.h"
#include "game/play/game_camera.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/scene_parts.h"
#include "game/theme/forest_kit.h"
#include "game/workshop/workshop_controller.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Layout = LevelSceneLayout;
using Controller = WorkshopController;

constexpr float EDGE = 50;
constexpr float TOP_BUTTON = 160;
constexpr glm::vec2 ROLE_SIZE{300, 160};
constexpr glm::vec2 SHAPE_SIZE{250, 160};
constexpr glm::vec2 BOTTOM_SIZE{320, 160};
constexpr float BOTTOM_Y = EDGE + BOTTOM_SIZE.y / 2;
constexpr float VERDICT_Y = 300;
constexpr float SHAPES_Y = 470;
constexpr float ROLES_Y = 650;
constexpr float MEADOW_RADIUS = 12.5f;
constexpr float PAD_TILE = 2.6f;

engine::MeshPtr PadMesh() {
  art::MeshBuilder b;
  b.Box({0, 0.03f, 0}, {PAD_TILE, 0.06f, PAD_TILE}, art::Palette::STONE_LIGHT);
  return b.Build("Workshop Pad");
}

// A tile on each pad, in the board's frame: the ring cell beyond the fed cell's outer edge.
void BuildPads(Scene& s, GameObject& world) {
  const engine::MeshPtr mesh = PadMesh();
  const glm::vec3 outward[4] = {{0, 0, -3}, {-3, 0, 0}, {0, 0, 3}, {3, 0, 0}};
  for (int i = 0; i < RingPad::COUNT; ++i) {
    const RingPad pad = RingPad::FromIndex(i);
    const glm::vec3 centre = LevelSolver::CentreOf({pad.FedColumn(), pad.FedRow()}) + outward[pad.edge];
    ScenePart::Child(s, world, "Pad" + std::to_string(i), centre).AddComponent<engine::MeshRenderer>().mesh = mesh;
  }
}

std::function<void()> Do(const engine::Ref<Controller>& c, std::function<void(Controller&)> action) {
  return [c, action] {
    if (Controller* controller = c.Get()) action(*controller);
  };
}

void BuildControls(Scene& s, GameObject& canvas, Controller& c) {
  const engine::Ref<Controller> ref = &c;
  const float inset = EDGE + TOP_BUTTON / 2;
  ScenePart::IconButton(s, canvas, WorkshopScene::BUTTON_BACK, art::Icon::Home, {0, 1}, {inset, -inset}, TOP_BUTTON,
                        ScenePart::Call(ref, &Controller::BackButtonClicked));
  ScenePart::Label(s, canvas, "TextWorkshop", "Workshop", {0.5f, 1}, {0, -inset}, {500, 110}, Layout::CAPTION_FONT);
  c.buttonUndo = ScenePart::IconButton(s, canvas, WorkshopScene::BUTTON_UNDO, art::Icon::Undo, {1, 1},
                                       {-inset, -inset}, TOP_BUTTON, ScenePart::Call(ref, &Controller::UndoButtonClicked))
                     .GetComponent<engine::Button>();
  const float turnY = -(inset + TOP_BUTTON + 40);
  ScenePart::IconButton(s, canvas, WorkshopScene::BUTTON_TURN_LEFT, art::Icon::TurnLeft, {0, 1}, {inset, turnY},
                        TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnBoard(-1); }));
  ScenePart::IconButton(s, canvas, WorkshopScene::BUTTON_TURN_RIGHT, art::Icon::TurnRight, {1, 1}, {-inset, turnY},
                        TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnBoard(1); }));
  ScenePart::Label(s, canvas, "TextBoardTurn", "Board's starting turn", {0.5f, 1}, {0, turnY}, {560, 80}, 36);

  const char* roleNames[3] = {WorkshopScene::BUTTON_ROLE_START, WorkshopScene::BUTTON_ROLE_END,
                              WorkshopScene::BUTTON_ROLE_MIDDLE};
  const char* roleCaptions[3] = {"Start", "End", "Middle"};
  for (int i = 0; i < 3; ++i) {
    const auto role = static_cast<EditModel::Role>(i);
    GameObject& button = ScenePart::TextButton(s, canvas, roleNames[i], roleCaptions[i], {0.5f, 0},
                                               {(static_cast<float>(i) - 1) * (ROLE_SIZE.x + 30), ROLES_Y}, ROLE_SIZE,
                                               Do(ref, [role](Controller& w) { w.SelectRole(role); }));
    c.roleButtons[i] = button.GetComponent<engine::Image>();
  }
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) {
    const float x = (static_cast<float>(shape) - 1.5f) * (SHAPE_SIZE.x + 10);
    GameObject& button = ScenePart::TextButton(s, canvas, WorkshopScene::BUTTON_SHAPE[shape], "", {0.5f, 0},
                                               {x, SHAPES_Y}, SHAPE_SIZE,
                                               Do(ref, [shape](Controller& w) { w.ShapeButtonClicked(shape); }));
    engine::Text* caption = button.FindChild("Caption")->GetComponent<engine::Text>();
    caption->fontSize = 38;
    c.shapeCaptions[shape] = caption;
  }
  c.textVerdict = &ScenePart::Label(s, canvas, WorkshopScene::TEXT_VERDICT, "", {0.5f, 0}, {0, VERDICT_Y}, {1000, 130},
                                    38);
  const float spacing = BOTTOM_SIZE.x + 20;
  ScenePart::TextButton(s, canvas, WorkshopScene::BUTTON_PLAY, "Play", {0.5f, 0}, {-spacing, BOTTOM_Y}, BOTTOM_SIZE,
                        ScenePart::Call(ref, &Controller::PlayButtonClicked));
  ScenePart::TextButton(s, canvas, WorkshopScene::BUTTON_SHARE, "Share", {0.5f, 0}, {0, BOTTOM_Y}, BOTTOM_SIZE,
                        ScenePart::Call(ref, &Controller::ShareButtonClicked));
  ScenePart::TextButton(s, canvas, WorkshopScene::BUTTON_LEVELS, "My levels", {0.5f, 0}, {spacing, BOTTOM_Y},
                        BOTTOM_SIZE, ScenePart::Call(ref, &Controller::LevelsButtonClicked));
}

void BuildSharePanel(Scene& s, GameObject& canvas, Controller& c) {
  const engine::Ref<Controller> ref = &c;
  GameObject& panel = ScenePart::Panel(s, canvas, WorkshopScene::SHARE_PANEL, {0.5f, 0.5f}, {0, 0}, {860, 520});
  ScenePart::Label(s, panel, "TextShareTitle", "Share", {0.5f, 1}, {0, -110}, {600, 100}, 64);
  c.textShare = &ScenePart::Label(s, panel, WorkshopScene::TEXT_SHARE, "", {0.5f, 1}, {0, -300}, {780, 200}, 56);
  ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_CLOSE_SHARE, art::Icon::Close, {1, 1}, {-95, -95}, TOP_BUTTON,
                        ScenePart::Call(ref, &Controller::CloseShareClicked));
  panel.SetActive(false);
  c.sharePanel = &panel;
}

void BuildLevelsPanel(Scene& s, GameObject& canvas, Controller& c) {
  const engine::Ref<Controller> ref = &c;
  constexpr float ROW_PITCH = 190;
  constexpr float TOP = 230;
  constexpr float PAGER = 200;
  const float rowsEnd = TOP + ROW_PITCH * Controller::LIST_ROWS;
  const float height = rowsEnd + PAGER + 40;
  GameObject& panel = ScenePart::Panel(s, canvas, WorkshopScene::LEVELS_PANEL, {0.5f, 0.5f}, {0, 0}, {1000, height});
  ScenePart::Label(s, panel, "TextLevelsTitle", "My levels", {0.5f, 1}, {0, -110}, {600, 100}, 64);
  ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_CLOSE_LEVELS, art::Icon::Close, {1, 1}, {-95, -95},
                        TOP_BUTTON, ScenePart::Call(ref, &Controller::CloseLevelsClicked));
  for (int row = 0; row < Controller::LIST_ROWS; ++row) {
    const std::string n = std::to_string(row);
    GameObject& line = s.CreateObject("LevelRow" + n, &panel);
    ScenePart::Rect(line, {0.5f, 1}, {0, -TOP - ROW_PITCH * static_cast<float>(row) - ROW_PITCH / 2}, {960, ROW_PITCH});
    c.levelCodes[row] = &ScenePart::Label(s, line, "TextLevelCode" + n, "", {0, 0.5f}, {230, 0}, {420, 100}, 48);
    ScenePart::IconButton(s, line, "ButtonPlayLevel" + n, art::Icon::Play, {1, 0.5f}, {-470, 0}, TOP_BUTTON,
                          Do(ref, [row](Controller& w) { w.PlayListed(row); }));
    ScenePart::IconButton(s, line, "ButtonEditLevel" + n, art::Icon::Edit, {1, 0.5f}, {-290, 0}, TOP_BUTTON,
                          Do(ref, [row](Controller& w) { w.EditListed(row); }));
    ScenePart::IconButton(s, line, "ButtonDeleteLevel" + n, art::Icon::Close, {1, 0.5f}, {-110, 0}, TOP_BUTTON,
                          Do(ref, [row](Controller& w) { w.DeleteListed(row); }));
    c.levelRows[row] = &line;
  }
  const float pagerY = -rowsEnd - PAGER / 2;
  c.buttonPreviousPage = ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_LEVELS_PREVIOUS, art::Icon::Previous,
                                               {0.5f, 1}, {-260, pagerY}, TOP_BUTTON,
                                               Do(ref, [](Controller& w) { w.TurnPage(-1); }))
                             .GetComponent<engine::Button>();
  c.textPage = &ScenePart::Label(s, panel, WorkshopScene::TEXT_LEVELS_PAGE, "", {0.5f, 1}, {0, pagerY}, {300, 100}, 48);
  c.buttonNextPage = ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_LEVELS_NEXT, art::Icon::Next, {0.5f, 1},
                                           {260, pagerY}, TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnPage(1); }))
                         .GetComponent<engine::Button>();
  panel.SetActive(false);
  c.levelsPanel = &panel;
}

}  // namespace

void WorkshopScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

void WorkshopScene::Build(Scene& s) {
  GameObject& cameraObject = s.CreateObject("Main Camera");
  cameraObject.transform().SetPosition(Layout::CAMERA_POSITION);
  cameraObject.transform().SetRotation(engine::FromEuler(Layout::CAMERA_EULER));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = art::Palette::BACKGROUND;
  cameraObject.AddComponent<GameCamera>().target = &camera;

  auto& controller = s.CreateObject(CONTROLLER).AddComponent<WorkshopController>();
  GameObject& board = s.CreateObject("Board");
  GameObject& meadow = ScenePart::Child(s, board, "Meadow", {0, -0.35f, 0});
  FrontKit::Meadow(s, meadow, MEADOW_RADIUS);
  GameObject& world = ScenePart::Child(s, board, WORLD);
  ScenePart::Child(s, world, "Ground").AddComponent<engine::MeshRenderer>().mesh = art::BoardGroundMesh();
  BuildPads(s, world);
  controller.world = &world;
  controller.bases = &ScenePart::Child(s, world, "WorldBases");
  controller.rocks = &ScenePart::Child(s, world, "WorldRocks");
  for (int i = 0; i < 3; ++i) controller.templateBase[i] = PieceKit::Base(i + 1);
  controller.templateRock = ForestKit().boulder;

  GameObject& canvas = ScenePart::Canvas(s, "Canvas", ScenePart::CONTROL_ORDER);
  BuildControls(s, canvas, controller);
  BuildSharePanel(s, canvas, controller);
  BuildLevelsPanel(s, canvas, controller);
  controller.fader = &ScenePart::FaderCanvas(s);
}
