/*
 * Builds the workshop, a screen for making levels, out of a camera, a 3D board and a canvas of
 * controls. Buttons do no work themselves: they call the WorkshopController, which in turn is
 * handed the texts, images, buttons and panels it has to update. Nearly all controls are created
 * at an upright place and then given a second, sideways place through the shared SidewaysLayout.
 * Build therefore makes the controller and the layout first, passes both through the three
 * interface builders, and activates the layout object once everything is registered.
 */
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
#include "game/frontend/sideways_layout.h"
#include "game/play/game_camera.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/scene_parts.h"
#include "game/theme/forest_kit.h"
#include "game/workshop/workshop_controller.h"
#include "game/workshop/workshop_screen_fit.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Layout = LevelSceneLayout;
using Controller = WorkshopController;

// Upright, the offsets below are canvas units to an element's centre, measured from the anchored
// screen edge.
constexpr float EDGE = 50;
constexpr float TOP_BUTTON = 160;
constexpr glm::vec2 ROLE_SIZE{300, 160};
constexpr glm::vec2 SHAPE_SIZE{250, 160};
constexpr glm::vec2 BOTTOM_SIZE{320, 160};
// Half the button height is added because positions are centres: 50 + 160 / 2 = 130, so the
// buttons span 50 to 210 above the bottom edge.
constexpr float BOTTOM_Y = EDGE + BOTTOM_SIZE.y / 2;
// These three stack above the bottom buttons without touching: the verdict, 130 high, spans 235 to
// 365, the shapes 390 to 550 and the roles 570 to 730. A change to one height or centre has to
// keep those gaps.
constexpr float VERDICT_Y = 300;
constexpr float SHAPES_Y = 470;
constexpr float ROLES_Y = 650;
constexpr float MEADOW_RADIUS = 12.5f;
// Smaller than the 3-unit step between cells that BuildPads uses, so that neighbouring tiles stay
// apart.
constexpr float PAD_TILE = 2.6f;

// Sideways, on SidewaysLayout's canvas: the board on the left as a level shows it, the turn
// row above it and the verdict below; the other controls in five rows that fill the height of
// the panel on the right, in a block as wide as the narrowest panel the camera's fit leaves.
constexpr float SIDE_CONTROL = SidewaysLayout::CONTROL;
constexpr float SIDE_MARGIN = SidewaysLayout::MARGIN;
// The panel's share is a fraction of the canvas height, not of its width; taking a margin off both
// sides leaves the block that SideCell divides into columns.
constexpr float SIDE_BLOCK = Layout::SIDEWAYS_PANEL_SHARE * SidewaysLayout::CANVAS_HEIGHT - 2 * SIDE_MARGIN;
constexpr float SIDE_GAP = 25;
constexpr int SIDE_ROWS = 5;
// Distance between row centres. Five rows have four steps between them, so the first row ends up
// one margin below the top edge and the last one margin above the bottom edge.
constexpr float SIDE_ROW_PITCH = (SidewaysLayout::CANVAS_HEIGHT - 2 * SIDE_MARGIN - SIDE_CONTROL) / (SIDE_ROWS - 1);
constexpr float SIDE_CAPTION_FONT = 44;  // of the text buttons
constexpr float SIDE_LABEL_FONT = 42;
constexpr float SIDE_VERDICT_FONT = 44;
constexpr glm::vec2 SIDE_LABEL_SIZE{440, 80};
constexpr float SIDE_VERDICT_HEIGHT = 130;  // two lines
// The levels panel: its rows in a column on the left, its title, close and pager beside them.
constexpr float SIDE_LIST_PAD = 40;
constexpr float SIDE_ROW_WIDTH = 1000;
constexpr float SIDE_LIST_PITCH = SIDE_CONTROL + 20;
constexpr float SIDE_ASIDE_WIDTH = 620;
// Three pads across: left of the rows, between rows and aside, and right of the aside, so 3 * 40 +
// 1000 + 620 = 1740. The height is the rows plus 20 above and 20 below.
constexpr glm::vec2 SIDE_LEVELS_SIZE{3 * SIDE_LIST_PAD + SIDE_ROW_WIDTH + SIDE_ASIDE_WIDTH,
                                     SIDE_LIST_PITCH * WorkshopController::LIST_ROWS + 2 * 20};

// Centre of a row as an offset from the top edge, hence negative. Rows run from 0 to SIDE_ROWS -
// 1; a higher number would fall below the canvas margin.
float SideRowY(int row) { return -(SIDE_MARGIN + SIDE_CONTROL / 2 + SIDE_ROW_PITCH * static_cast<float>(row)); }

// Cell `column` of `columns` in row `row` of the panel's block.
RectPlacement SideCell(int row, int column, int columns) {
  // The gaps between columns come off the block before it is divided, then the cells are centred
  // round x = 0. With three columns the centres lie at -(width + gap), 0 and width + gap; with
  // two, at half that step to either side. `columns` must be at least 1.
  const float n = static_cast<float>(columns);
  const float width = (SIDE_BLOCK - (n - 1) * SIDE_GAP) / n;
  const float x = (static_cast<float>(column) - (n - 1) / 2) * (width + SIDE_GAP);
  return RectPlacement::At({0.5f, 1}, {x, SideRowY(row)}, {width, SIDE_CONTROL});
}

// Dereferences without a check, so the object must already have a RectTransform, as the interface
// parts passed here do.
engine::RectTransform& RectOf(GameObject& o) { return *o.GetComponent<engine::RectTransform>(); }

// Registers a square icon button's sideways place; the size is always SIDE_CONTROL, whatever it
// was built with upright.
void PlaceIcon(SidewaysLayout& layout, GameObject& button, glm::vec2 anchor, glm::vec2 position) {
  layout.Place(RectOf(button), RectPlacement::At(anchor, position, {SIDE_CONTROL, SIDE_CONTROL}));
}

// A text button's sideways place, its face drawn for that size and its caption across it.
void PlaceTextButton(SidewaysLayout& layout, GameObject& button, const RectPlacement& at) {
  // The 0 asks for no font change, since the button's own object carries the face and not the
  // text. The new sprite is drawn for the new size because stretching the upright one would
  // distort its corners.
  layout.Place(RectOf(button), at, 0, art::PanelSprite(at.sizeDelta));
  // The caption is a child with a rect of its own, so it has to be resized along with the button.
  // This relies on the button having a child named "Caption".
  const glm::vec2 caption{at.sizeDelta.x - ScenePart::CAPTION_INSET, at.sizeDelta.y};
  layout.Place(RectOf(*button.FindChild("Caption")), RectPlacement::At({0.5f, 0.5f}, {0, 0}, caption), SIDE_CAPTION_FONT);
}

engine::MeshPtr PadMesh() {
  art::MeshBuilder b;
  b.Box({0, 0.03f, 0}, {PAD_TILE, 0.06f, PAD_TILE}, art::Palette::STONE_LIGHT);
  return b.Build("Workshop Pad");
}

// A tile on each pad, in the board's frame: the ring cell beyond the fed cell's outer edge.
void BuildPads(Scene& s, GameObject& world) {
  // One mesh is built and shared by all the pads.
  const engine::MeshPtr mesh = PadMesh();
  // Indexed by pad.edge, so the order must match RingPad's edge numbers: 0 steps towards -z, 1
  // towards -x, 2 towards +z and 3 towards +x, by one 3-unit cell.
  const glm::vec3 outward[4] = {{0, 0, -3}, {-3, 0, 0}, {0, 0, 3}, {3, 0, 0}};
  for (int i = 0; i < RingPad::COUNT; ++i) {
    const RingPad pad = RingPad::FromIndex(i);
    const glm::vec3 centre = LevelSolver::CentreOf({pad.FedColumn(), pad.FedRow()}) + outward[pad.edge];
    ScenePart::Child(s, world, "Pad" + std::to_string(i), centre).AddComponent<engine::MeshRenderer>().mesh = mesh;
  }
}

// Wraps an action on the controller as a click handler. The reference and the action are captured
// by value, so the handler can outlive the builder's locals, and the reference is resolved at the
// click: if it yields null, the click does nothing.
std::function<void()> Do(const engine::Ref<Controller>& c, std::function<void(Controller&)> action) {
  return [c, action] {
    if (Controller* controller = c.Get()) action(*controller);
  };
}

// Parents for the two groups of controls. Anchors are relative to these rects and not to the
// canvas, so a control moves with its side when that side's rect changes.
struct Sides {
  GameObject& board;  // over the board sideways: the turn row and the verdict
  GameObject& panel;  // the rest of the controls
};

// Makes the controls that stay on screen and hands the controller those it updates. Sideways the
// panel's rows are: 0 for back, title and undo, 1 for the roles, 2 and 3 for the shapes, 4 for
// play, share and levels.
void BuildControls(Scene& s, const Sides& sides, Controller& c, SidewaysLayout& layout) {
  const engine::Ref<Controller> ref = &c;
  const float inset = EDGE + TOP_BUTTON / 2;
  // Centre offset that sets a button's outer edge flush with the edge of the block; back uses it
  // negated, undo as it is.
  const float blockEdge = SIDE_BLOCK / 2 - SIDE_CONTROL / 2;
  PlaceIcon(layout,
            ScenePart::IconButton(s, sides.panel, WorkshopScene::BUTTON_BACK, art::Icon::Home, {0, 1}, {inset, -inset},
                                  TOP_BUTTON, ScenePart::Call(ref, &Controller::BackButtonClicked)),
            {0.5f, 1}, {-blockEdge, SideRowY(0)});
  engine::Text& title = ScenePart::Label(s, sides.panel, "TextWorkshop", "Workshop", {0.5f, 1}, {0, -inset}, {500, 110},
                                         Layout::CAPTION_FONT);
  // The width leaves room for one button and one gap at either end, so the title can't run under
  // back or undo.
  layout.Place(RectOf(title.gameObject()),
               RectPlacement::At({0.5f, 1}, {0, SideRowY(0)}, {SIDE_BLOCK - 2 * (SIDE_CONTROL + SIDE_GAP), 110}));
  GameObject& undo = ScenePart::IconButton(s, sides.panel, WorkshopScene::BUTTON_UNDO, art::Icon::Undo, {1, 1},
                                           {-inset, -inset}, TOP_BUTTON, ScenePart::Call(ref, &Controller::UndoButtonClicked));
  // Kept so that the controller can reach the button itself, besides being called by it.
  c.buttonUndo = undo.GetComponent<engine::Button>();
  PlaceIcon(layout, undo, {0.5f, 1}, {blockEdge, SideRowY(0)});

  // Sideways the turn row stands over the board, the arrows close beside their label.
  const float turnY = -(inset + TOP_BUTTON + 40);
  // Half the label, a gap, then half an arrow: 220 + 25 + SIDE_CONTROL / 2 puts the arrows' inner
  // edges 25 units from the label.
  const float turnX = SIDE_LABEL_SIZE.x / 2 + SIDE_GAP + SIDE_CONTROL / 2;
  PlaceIcon(layout,
            ScenePart::IconButton(s, sides.board, WorkshopScene::BUTTON_TURN_LEFT, art::Icon::TurnLeft, {0, 1},
                                  {inset, turnY}, TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnBoard(-1); })),
            {0.5f, 1}, {-turnX, SideRowY(0)});
  PlaceIcon(layout,
            ScenePart::IconButton(s, sides.board, WorkshopScene::BUTTON_TURN_RIGHT, art::Icon::TurnRight, {1, 1},
                                  {-inset, turnY}, TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnBoard(1); })),
            {0.5f, 1}, {turnX, SideRowY(0)});
  engine::Text& turnLabel = ScenePart::Label(s, sides.board, "TextBoardTurn", "Board's starting turn", {0.5f, 1},
                                             {0, turnY}, {560, 80}, 36);
  layout.Place(RectOf(turnLabel.gameObject()), RectPlacement::At({0.5f, 1}, {0, SideRowY(0)}, SIDE_LABEL_SIZE),
               SIDE_LABEL_FONT);

  const char* roleNames[3] = {WorkshopScene::BUTTON_ROLE_START, WorkshopScene::BUTTON_ROLE_END,
                              WorkshopScene::BUTTON_ROLE_MIDDLE};
  const char* roleCaptions[3] = {"Start", "End", "Middle"};
  for (int i = 0; i < 3; ++i) {
    // The index is used as the role's value, so the names, the captions and c.roleButtons must all
    // keep the order of EditModel::Role.
    const auto role = static_cast<EditModel::Role>(i);
    GameObject& button = ScenePart::TextButton(s, sides.panel, roleNames[i], roleCaptions[i], {0.5f, 0},
                                               {(static_cast<float>(i) - 1) * (ROLE_SIZE.x + 30), ROLES_Y}, ROLE_SIZE,
                                               Do(ref, [role](Controller& w) { w.SelectRole(role); }));
    c.roleButtons[i] = button.GetComponent<engine::Image>();
    PlaceTextButton(layout, button, SideCell(1, i, 3));
  }
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) {
    // The 1.5 centres four shapes: with a step of 260 they stand at -390, -130, 130 and 390.
    // Another number of shapes would need another offset, and more than four would also run into
    // the last sideways row.
    const float x = (static_cast<float>(shape) - 1.5f) * (SHAPE_SIZE.x + 10);
    GameObject& button = ScenePart::TextButton(s, sides.panel, WorkshopScene::BUTTON_SHAPE[shape], "", {0.5f, 0},
                                               {x, SHAPES_Y}, SHAPE_SIZE,
                                               Do(ref, [shape](Controller& w) { w.ShapeButtonClicked(shape); }));
    // The caption is empty at this point; the controller gets the pointer so it can fill in the
    // text.
    engine::Text* caption = button.FindChild("Caption")->GetComponent<engine::Text>();
    caption->fontSize = 38;
    c.shapeCaptions[shape] = caption;
    // Two to a row: shapes 0 and 1 go to row 2, shapes 2 and 3 to row 3.
    PlaceTextButton(layout, button, SideCell(2 + shape / 2, shape % 2, 2));
  }
  // Starts empty; its text is the controller's to set.
  c.textVerdict = &ScenePart::Label(s, sides.board, WorkshopScene::TEXT_VERDICT, "", {0.5f, 0}, {0, VERDICT_Y},
                                    {1000, 130}, 38);
  // Across the board's side, under the board.
  layout.Place(RectOf(c.textVerdict->gameObject()),
               {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, SIDE_MARGIN + SIDE_VERDICT_HEIGHT / 2},
                {-2 * SIDE_MARGIN, SIDE_VERDICT_HEIGHT}},
               SIDE_VERDICT_FONT);
  const float spacing = BOTTOM_SIZE.x + 20;
  // Member pointers let one loop bind three different handlers; the array is needed just while the
  // buttons are made.
  const struct {
    const char* name;
    const char* caption;
    void (Controller::*click)();
  } actions[3] = {{WorkshopScene::BUTTON_PLAY, "Play", &Controller::PlayButtonClicked},
                  {WorkshopScene::BUTTON_SHARE, "Share", &Controller::ShareButtonClicked},
                  {WorkshopScene::BUTTON_LEVELS, "My levels", &Controller::LevelsButtonClicked}};
  for (int i = 0; i < 3; ++i) {
    GameObject& button =
        ScenePart::TextButton(s, sides.panel, actions[i].name, actions[i].caption, {0.5f, 0},
                              {(static_cast<float>(i) - 1) * spacing, BOTTOM_Y}, BOTTOM_SIZE, ScenePart::Call(ref, actions[i].click));
    PlaceTextButton(layout, button, SideCell(SIDE_ROWS - 1, i, 3));
  }
}

// Builds the share panel, hidden until it is activated. The panel itself gets no sideways place,
// just its close button does, so the upright size of 860 by 520 has to fit both ways.
void BuildSharePanel(Scene& s, GameObject& canvas, Controller& c, SidewaysLayout& layout) {
  const engine::Ref<Controller> ref = &c;
  GameObject& panel = ScenePart::Panel(s, canvas, WorkshopScene::SHARE_PANEL, {0.5f, 0.5f}, {0, 0}, {860, 520});
  ScenePart::Label(s, panel, "TextShareTitle", "Share", {0.5f, 1}, {0, -110}, {600, 100}, 64);
  c.textShare = &ScenePart::Label(s, panel, WorkshopScene::TEXT_SHARE, "", {0.5f, 1}, {0, -300}, {780, 200}, 56);
  // Keeps 15 units between the button and the panel's edges, the same as upright, where 95 - 160 /
  // 2 = 15.
  const float corner = 15 + SIDE_CONTROL / 2;
  PlaceIcon(layout,
            ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_CLOSE_SHARE, art::Icon::Close, {1, 1}, {-95, -95},
                                  TOP_BUTTON, ScenePart::Call(ref, &Controller::CloseShareClicked)),
            {1, 1}, {-corner, -corner});
  // Hidden from the start; the controller holds the reference it needs to show the panel.
  panel.SetActive(false);
  c.sharePanel = &panel;
}

// Upright the rows stand under the title with the pager below them; sideways, where the
// screen is too low for that, the rows fill the panel's height and the title, the close
// button and the pager stand beside them.
void BuildLevelsPanel(Scene& s, GameObject& canvas, Controller& c, SidewaysLayout& layout) {
  const engine::Ref<Controller> ref = &c;
  constexpr float ROW_PITCH = 190;
  constexpr float TOP = 230;
  constexpr float PAGER = 200;
  // Upright the panel's height follows from the row count: the title band of 230, 190 for each
  // row, 200 for the pager and 40 at the foot.
  const float rowsEnd = TOP + ROW_PITCH * Controller::LIST_ROWS;
  const float height = rowsEnd + PAGER + 40;
  GameObject& panel = ScenePart::Panel(s, canvas, WorkshopScene::LEVELS_PANEL, {0.5f, 0.5f}, {0, 0}, {1000, height});
  layout.Place(RectOf(panel), RectPlacement::At({0.5f, 0.5f}, {0, 0}, SIDE_LEVELS_SIZE), 0,
               art::PanelSprite(SIDE_LEVELS_SIZE));
  // Beside the rows, from the panel's right edge.
  const float asideInner = SIDE_LIST_PAD + SIDE_ASIDE_WIDTH;
  // Offsets from the right edge: asideInner, 40 + 620 = 660, reaches the left edge of the aside,
  // while asideButton is the centre of a button flush with its right edge.
  const float asideButton = SIDE_LIST_PAD + SIDE_CONTROL / 2;
  const float asideEdge = SIDE_LIST_PAD / 2 + SIDE_CONTROL / 2;  // from the top and bottom edges
  engine::Text& title = ScenePart::Label(s, panel, "TextLevelsTitle", "My levels", {0.5f, 1}, {0, -110}, {600, 100}, 64);
  // What remains of the aside beside the close button, with a 40-unit gap between the two.
  const float titleWidth = SIDE_ASIDE_WIDTH - SIDE_CONTROL - SIDE_LIST_PAD;
  layout.Place(RectOf(title.gameObject()),
               RectPlacement::At({1, 1}, {-asideInner + titleWidth / 2, -asideEdge}, {titleWidth, 100}));
  PlaceIcon(layout,
            ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_CLOSE_LEVELS, art::Icon::Close, {1, 1}, {-95, -95},
                                  TOP_BUTTON, ScenePart::Call(ref, &Controller::CloseLevelsClicked)),
            {1, 1}, {-asideButton, -asideEdge});
  // Comes to 20, half the extra height in SIDE_LEVELS_SIZE, so the rows are centred in the panel.
  const float listTop = (SIDE_LEVELS_SIZE.y - SIDE_LIST_PITCH * Controller::LIST_ROWS) / 2;
  const float buttonPitch = SIDE_CONTROL + 20;
  for (int row = 0; row < Controller::LIST_ROWS; ++row) {
    const std::string n = std::to_string(row);
    GameObject& line = s.CreateObject("LevelRow" + n, &panel);
    // Positions are row centres, hence the extra half pitch: row 0 lies at -230 - 95 = -325 and
    // row 1 at -515.
    ScenePart::Rect(line, {0.5f, 1}, {0, -TOP - ROW_PITCH * static_cast<float>(row) - ROW_PITCH / 2}, {960, ROW_PITCH});
    layout.Place(RectOf(line),
                 RectPlacement::At({0, 1},
                                   {SIDE_LIST_PAD + SIDE_ROW_WIDTH / 2,
                                    -listTop - SIDE_LIST_PITCH * (static_cast<float>(row) + 0.5f)},
                                   {SIDE_ROW_WIDTH, SIDE_LIST_PITCH}));
    c.levelCodes[row] = &ScenePart::Label(s, line, "TextLevelCode" + n, "", {0, 0.5f}, {230, 0}, {420, 100}, 48);
    // The three buttons take three pitches from the right; the code gets the rest, less 10 units
    // on either side.
    const float codeWidth = SIDE_ROW_WIDTH - 3 * buttonPitch;
    layout.Place(RectOf(c.levelCodes[row]->gameObject()), RectPlacement::At({0, 0.5f}, {codeWidth / 2, 0}, {codeWidth - 20, 100}));
    const struct {
      const char* name;
      art::Icon icon;
      float x;
      void (Controller::*act)(int);
    } buttons[3] = {{"ButtonPlayLevel", art::Icon::Play, -470, &Controller::PlayListed},
                    {"ButtonEditLevel", art::Icon::Edit, -290, &Controller::EditListed},
                    {"ButtonDeleteLevel", art::Icon::Close, -110, &Controller::DeleteListed}};
    for (int b = 0; b < 3; ++b) {
      // Copied to a local so that the handler captures the member pointer by value; it must not
      // refer to `buttons`, which is gone once the row is built.
      const auto act = buttons[b].act;
      GameObject& button = ScenePart::IconButton(s, line, buttons[b].name + n, buttons[b].icon, {1, 0.5f}, {buttons[b].x, 0},
                                                 TOP_BUTTON, Do(ref, [row, act](Controller& w) { (w.*act)(row); }));
      // Centres count back from the row's right edge: 2.5, 1.5 and 0.5 pitches for play, edit and
      // delete, which leaves 20 units between buttons and 10 after the last.
      PlaceIcon(layout, button, {1, 0.5f}, {-buttonPitch * (2.5f - static_cast<float>(b)), 0});
    }
    // The whole line is kept, so that a row can be handled together with its code and buttons.
    c.levelRows[row] = &line;
  }
  const float pagerY = -rowsEnd - PAGER / 2;
  GameObject& previous = ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_LEVELS_PREVIOUS, art::Icon::Previous,
                                               {0.5f, 1}, {-260, pagerY}, TOP_BUTTON,
                                               Do(ref, [](Controller& w) { w.TurnPage(-1); }));
  c.buttonPreviousPage = previous.GetComponent<engine::Button>();
  // Anchored at the panel's bottom-right corner, so x is negative and y positive; the button's
  // left edge meets the aside's left edge.
  PlaceIcon(layout, previous, {1, 0}, {-asideInner + SIDE_CONTROL / 2, asideEdge});
  c.textPage = &ScenePart::Label(s, panel, WorkshopScene::TEXT_LEVELS_PAGE, "", {0.5f, 1}, {0, pagerY}, {300, 100}, 48);
  // Centred in the aside between the two arrows; the 40 taken off the width leaves 20 units beside
  // each of them.
  layout.Place(RectOf(c.textPage->gameObject()),
               RectPlacement::At({1, 0}, {-SIDE_LIST_PAD - SIDE_ASIDE_WIDTH / 2, asideEdge},
                                 {SIDE_ASIDE_WIDTH - 2 * SIDE_CONTROL - 40, 100}));
  GameObject& next = ScenePart::IconButton(s, panel, WorkshopScene::BUTTON_LEVELS_NEXT, art::Icon::Next, {0.5f, 1},
                                           {260, pagerY}, TOP_BUTTON, Do(ref, [](Controller& w) { w.TurnPage(1); }));
  c.buttonNextPage = next.GetComponent<engine::Button>();
  PlaceIcon(layout, next, {1, 0}, {-asideButton, asideEdge});
  panel.SetActive(false);
  c.levelsPanel = &panel;
}

}  // namespace

void WorkshopScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

void WorkshopScene::Build(Scene& s) {
  // The camera hangs under a mount of its own, so WorkshopScreenFit is given a transform apart
  // from the one GameCamera sits on.
  GameObject& mount = s.CreateObject(CAMERA_MOUNT);
  GameObject& cameraObject = s.CreateObject("Main Camera", &mount);
  cameraObject.transform().SetPosition(Layout::CAMERA_POSITION);
  cameraObject.transform().SetRotation(engine::FromEuler(Layout::CAMERA_EULER));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = art::Palette::BACKGROUND;
  auto& gameCamera = cameraObject.AddComponent<GameCamera>();
  gameCamera.target = &camera;
  // Sideways the board stands as a level shows it, so the level played from here looks the same.
  gameCamera.sideways = {Layout::SIDEWAYS_BOARD_HALF_WIDTH, Layout::SIDEWAYS_MIN_HEIGHT, Layout::SIDEWAYS_PANEL_SHARE};
  auto& fit = s.CreateObject(SCREEN_FIT).AddComponent<WorkshopScreenFit>();
  fit.camera = &gameCamera;
  fit.mount = &mount;
  fit.raise = Layout::BOARD_SCREEN_Y;

  // Made before the interface, because the builders bind their buttons to it and store their
  // elements in it.
  auto& controller = s.CreateObject(CONTROLLER).AddComponent<WorkshopController>();
  GameObject& board = s.CreateObject("Board");
  // Lowered by 0.35 so that the meadow lies beneath the board's ground, whose object stays at the
  // board's origin.
  GameObject& meadow = ScenePart::Child(s, board, "Meadow", {0, -0.35f, 0});
  FrontKit::Meadow(s, meadow, MEADOW_RADIUS);
  GameObject& world = ScenePart::Child(s, board, WORLD);
  ScenePart::Child(s, world, "Ground").AddComponent<engine::MeshRenderer>().mesh = art::BoardGroundMesh();
  BuildPads(s, world);
  controller.world = &world;
  // These two nodes start empty; together with the templates below they are handed to the
  // controller.
  controller.bases = &ScenePart::Child(s, world, "WorldBases");
  controller.rocks = &ScenePart::Child(s, world, "WorldRocks");
  // Base kinds count from 1 while the array counts from 0: index 0 holds kind 1, the start, index
  // 1 the end and index 2 the middle, the same order as the role buttons.
  for (int i = 0; i < 3; ++i) controller.templateBase[i] = PieceKit::Base(i + 1);
  controller.templateRock = ForestKit().boulder;

  GameObject& canvas = ScenePart::Canvas(s, "Canvas", ScenePart::CONTROL_ORDER);
  // Wakes last, once every element it places has woken.
  GameObject& layoutObject = s.CreateObject(SCREEN_LAYOUT);
  // Deactivated before the component is added, so that adding it doesn't wake the layout while it
  // still has no places.
  layoutObject.SetActive(false);
  auto& layout = layoutObject.AddComponent<SidewaysLayout>();
  layout.canvases = {canvas.GetComponent<engine::Canvas>()};
  // Both sides are made before the controls, which become their children, and the same two rects
  // go to the screen fit.
  const Sides sides{ScenePart::FullScreen(s, canvas, BOARD_SIDE), ScenePart::FullScreen(s, canvas, PANEL_SIDE)};
  fit.boardSide = &RectOf(sides.board);
  fit.panelSide = &RectOf(sides.panel);
  BuildControls(s, sides, controller, layout);
  BuildSharePanel(s, canvas, controller, layout);
  BuildLevelsPanel(s, canvas, controller, layout);
  controller.fader = &ScenePart::FaderCanvas(s);
  // Must stay after the three builders: a place registered later would miss the layout's waking.
  layoutObject.SetActive(true);
}
