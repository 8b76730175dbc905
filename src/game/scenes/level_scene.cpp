/*
 * Builds the whole object tree of a level scene in code, then wires its parts to the GameManager.
 * The level is read first, because the pieces it hides decide the layout of the others.
 * Controller, camera, board, theme and interface follow in that order, since later parts take
 * references to earlier ones. The helpers return what they made as references or plain pointers;
 * the scene owns the objects. The level data itself is handed to the GameManager last, when
 * nothing here needs it any more.
 */
#include "game/scenes/level_scene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "engine/view/camera.h"
#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/art/board_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/mesh_builder.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"
#include "game/board/board_rocks.h"
#include "game/board/character.h"
#include "game/board/character_kit.h"
#include "game/board/floating_pieces.h"
#include "game/board/path.h"
#include "game/board/world.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/effects/fader.h"
#include "game/frontend/button_tint.h"
#include "game/effects/shaking_camera.h"
#include "game/effects/tutorial_path.h"
#include "game/level/level_file.h"
#include "game/play/game_camera.h"
#include "game/play/game_manager.h"
#include "game/play/hint_guide.h"
#include "game/play/level_back.h"
#include "game/play/level_keys.h"
#include "game/play/made_level.h"
#include "game/play/world_swipe_detector.h"
#include "game/scenes/level_scene_layout.h"
#include "game/scenes/level_theme_content.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/slide_out_panel.h"
#include "game/theme/forest_kit.h"
#include "game/theme/theme_manager.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Layout = LevelSceneLayout;


// The board's ground: a slab under the 4 x 4 cells whose top lies just below the tiles.
constexpr float GROUND_TOP = -(art::BoardArt::TILE_THICKNESS + 0.01f);
// Works out to -TILE_THICKNESS, level with the underside of a tile resting at 0. The 0.01 gap
// keeps marks and slab from flickering through each other.
constexpr float ON_GROUND = GROUND_TOP + 0.01f;  // flat marks just above the slab
// Two cells out from the centre is half of the board's four, so the runes are centred on its
// corners.
constexpr float SYMBOL_CORNER = 2 * PieceKit::CELL;
constexpr float SYMBOL_SIZE = 2;
// The glowing cell: a warm fill that pulses over a steady gold rim, so the cell stays marked
// at the pulse's low and stands apart from the grass and the pale marks of the board.
constexpr engine::Color HILIGHT_FILL = art::Palette::FLOWER;
constexpr float HILIGHT_ALPHA = 0.5f;
constexpr engine::Color HILIGHT_RIM = art::Palette::SELECTOR_GOLD;
constexpr float HILIGHT_RIM_WIDTH = 0.3f;
// Low enough that the piece dropped on the cell hides it.
constexpr float HILIGHT_RIM_HEIGHT = 0.06f;

// The alpha also sets the tint of the win panel below: 1 - 0.88 mixes in 0.12 of the background,
// so changing it here changes both kinds of panel.
constexpr engine::Color PANEL_COLOUR{1, 1, 1, 0.88f};
// Solid, so birds flying behind the win panel never show through its words; the warm tint is
// what the see-through white took from the sky.
constexpr engine::Color WIN_PANEL_COLOUR = art::Palette::Mix(art::Palette::WHITE, art::Palette::BACKGROUND, 1 - PANEL_COLOUR.a);
constexpr engine::Color FADER_COLOUR = ScenePart::FADER_COLOUR;  // the scene starts covered

// Templates of one scene load: the art is built once here and shared by every copy.
struct LevelKit {
  // The index is one less than the base number: base[0] holds Base(1). Build relies on this when
  // it fills templateBase1 to templateBase3.
  engine::Template base[3] = {PieceKit::Base(1), PieceKit::Base(2), PieceKit::Base(3)};
  engine::Template character = CharacterKit::Character();
  std::vector<std::pair<unsigned, engine::Template>> shapes;

  // Finds the template for a set of open sides, or builds it on first request, so pieces with
  // equal sides share one. The returned reference points into the vector, and a later new shape
  // may move its storage: use it at once and do not keep it across another call.
  const engine::Template& Shape(unsigned openSides) {
    for (const auto& [sides, shape] : shapes) {
      if (sides == openSides) return shape;
    }
    // The name is only a placeholder; BuildFloatingPieces renames each copy.
    return shapes.emplace_back(openSides, PieceKit::Piece("Piece", openSides)).second;
  }
};

// --- World ---

engine::MeshPtr HilightMesh() {
  // White, so that the renderer's colour alone decides the fill's tint and transparency.
  const float h = art::BoardArt::TILE_HALF;
  art::MeshBuilder b;
  b.QuadFacing({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, {0, 1, 0}, art::Palette::WHITE);
  return b.Build("Tutorial Hilight");
}

// A square frame along the tile's edge, standing on the ground.
engine::MeshPtr HilightRimMesh() {
  // Two bars run the full width and the other two are shortened by w at both ends, so the corners
  // meet without overlapping. If h were 2, the long bars would measure 4, the short ones 3.4, and
  // all would be centred 1.85 from the middle. Centring them at half their height puts their feet
  // at the mesh's origin.
  const float h = art::BoardArt::TILE_HALF;
  const float w = HILIGHT_RIM_WIDTH;
  const float y = HILIGHT_RIM_HEIGHT / 2;
  art::MeshBuilder b;
  b.Box({0, y, h - w / 2}, {2 * h, HILIGHT_RIM_HEIGHT, w}, HILIGHT_RIM);
  b.Box({0, y, -(h - w / 2)}, {2 * h, HILIGHT_RIM_HEIGHT, w}, HILIGHT_RIM);
  b.Box({h - w / 2, y, 0}, {w, HILIGHT_RIM_HEIGHT, 2 * (h - w)}, HILIGHT_RIM);
  b.Box({-(h - w / 2), y, 0}, {w, HILIGHT_RIM_HEIGHT, 2 * (h - w)}, HILIGHT_RIM);
  return b.Build("Tutorial Hilight Rim");
}

void BuildGround(Scene& s, GameObject& world) {
  // One mesh for the slab and every cell mark.
  ScenePart::Child(s, world, "Ground").AddComponent<engine::MeshRenderer>().mesh = art::BoardGroundMesh();
}

// Runes lying flat at the board's four corners; they stay invisible until a turn makes them glimmer.
std::vector<engine::Ref<engine::SpriteRenderer>> BuildSymbols(Scene& s, GameObject& world) {
  GameObject& node = ScenePart::Child(s, world, "Symbols");
  // Pairs of x and z signs that go round the square, so neighbouring entries are neighbouring
  // corners. The index also picks the rune's sprite.
  const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<engine::Ref<engine::SpriteRenderer>> symbols;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Symbol" + std::to_string(i + 1);
    // One more 0.01 step above ON_GROUND, the height of the tutorial cell's fill, so the runes lie
    // over the other flat marks.
    GameObject& o = ScenePart::Child(s, node, name.c_str(),
                          {corners[i].x * SYMBOL_CORNER, ON_GROUND + 0.01f, corners[i].y * SYMBOL_CORNER});
    // A quarter turn about x lays the upright sprite flat on the ground.
    o.transform().localRotation = engine::FromEuler({90, 0, 0});
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art::RunicSymbolSprite(i);
    sprite.color = art::Palette::MAGIC_GLOW.WithAlpha(0);
    sprite.size = {SYMBOL_SIZE, SYMBOL_SIZE};
    sprite.sortingOrder = 1;
    symbols.emplace_back(sprite);
  }
  return symbols;
}

// The fill and its rim have separate renderers, so the fill can pulse while the rim stays steady.
// The rim is a child of the fill's object, so activating or deactivating that one object, as
// WinFlow::Succeed does, covers both.
GameObject& BuildTutorialPath(Scene& s, GameObject& world) {
  GameObject& o = ScenePart::Child(s, world, LevelScene::TUTORIAL_PATH, LevelScene::TUTORIAL_CELL + glm::vec3(0, ON_GROUND, 0));
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = HilightMesh();
  renderer.color = HILIGHT_FILL.WithAlpha(HILIGHT_ALPHA);
  o.AddComponent<TutorialPath>();
  ScenePart::Child(s, o, LevelScene::TUTORIAL_PATH_RIM).AddComponent<engine::MeshRenderer>().mesh = HilightRimMesh();
  o.SetActive(false);
  return o;
}

void BuildFloatingPieces(Scene& s, GameObject& node, LevelKit& kit, const Data::Level& level, BoardRocks& rocks) {
  // Counted before any piece is placed, because each home depends on how many pieces share the
  // space.
  const int offered = static_cast<int>(std::count_if(std::begin(FloatingPieces::ALL), std::end(FloatingPieces::ALL),
                                                     [&](const auto& piece) { return !level.Hides(piece.name); }));
  int slot = 0;
  for (const FloatingPieces::Piece& piece : FloatingPieces::ALL) {
    // The slot advances only for offered pieces, so hidden ones leave no gap. With three pieces
    // and the second hidden, offered is 2, the first and third take slots 0 and 1, and the second
    // is parked. Hidden pieces are still created.
    const glm::vec3 home = level.Hides(piece.name) ? Layout::ParkedHome() : Layout::FloatingHome(slot++, offered);
    GameObject& o = s.Instantiate(kit.Shape(piece.openSides), &node, home, engine::Yaw(0));
    // Must stay the name from FloatingPieces::ALL, the same one that level.Hides is asked about.
    o.name = piece.name;
    o.transform().localScale = glm::vec3(Layout::FLOATING_SCALE);
    o.GetComponent<Path>()->rocks = &rocks;
    // An orthographic view shows a sphere as a circle of its radius, whatever the angle.
    if (engine::GameObject* touch = o.GetComponent<Path>()->floatingTouch.Get()) {
      // The collider's radius is in the piece's scaled space, so dividing by the scale cancels it.
      // For a diameter of 3 and a scale of 0.5, the local radius is 1.5 / 0.5 = 3, which measures
      // 1.5 in the world.
      touch->GetComponent<engine::SphereCollider>()->radius = Layout::FLOATING_TOUCH_DIAMETER / 2 / Layout::FLOATING_SCALE;
    }
  }
}

// --- Interface ---

// A hint panel near the top that slides away on its Animator's "SlideOut". It lets touches
// through, so a swipe may start on it. `textY` lifts the line above the centre when a picture
// shares the panel.
GameObject& HintPanel(Scene& s, GameObject& canvas, const char* name, const char* text, glm::vec2 size, float textY) {
  GameObject& o = s.CreateObject(name, &canvas);
  engine::RectTransform& rect = ScenePart::Rect(o, {0.5f, 1}, {0, -Layout::TUTORIAL_TOP}, size);
  // Pivoting on the top edge hangs the panel down from TUTORIAL_TOP, so panels of different
  // heights start at the same line.
  rect.pivot = {0.5f, 1};
  auto& panel = o.AddComponent<engine::Image>();
  panel.sprite = art::PanelSprite(size);
  panel.color = PANEL_COLOUR;
  panel.raycastTarget = false;
  o.AddComponent<engine::Animator>();
  o.AddComponent<SlideOutPanel>();
  const std::string textName = std::string("Text") + name;
  // The label is 60 narrower than the panel, which leaves a margin of 30 on either side.
  ScenePart::Label(s, o, textName.c_str(), text, {0.5f, 0.5f}, {0, textY}, {size.x - 60, 80}, Layout::TEXT_FONT);
  o.SetActive(false);
  return o;
}

// Carries the interface parts that Build must hand to the GameManager out of BuildInterface. The
// pointers own nothing and are used only during the build.
struct Interface {
  GameObject* master;
  GameObject* pathMode;
  GameObject* worldMode;
  GameObject* win;
  GameObject* tutorialSwipe;
  GameObject* tutorialSwipeImage;
  GameObject* tutorialDrag;
  GameObject* worldHint;
  engine::Text* caption;
  Fader* fader;
};

// Builds the canvas and returns the parts that the game switches or writes to. Everything under
// the master object vanishes when it is deactivated, including both button modes; the hint panels,
// win panel, debug text and fader hang directly on the canvas, so they can still show after
// WinFlow hides the master. The hints reference must already point to a live HintGuide, because
// its button is filled in here.
Interface BuildInterface(Scene& s, const engine::Ref<GameManager>& manager, const engine::Ref<HintGuide>& hints,
                         ThemeManager& theme) {
  Interface ui{};
  GameObject& canvas = s.CreateObject(LevelScene::CANVAS);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  LevelThemeContent::BuildFog(s, canvas, theme);
  const glm::vec2 top{0.5f, 1};
  const glm::vec2 bottom{0.5f, 0};
  const float row = Layout::BUTTON_ROW_Y;
  const float spacing = Layout::BUTTON_SPACING;
  const float size = Layout::BUTTON_SIZE;

  GameObject& master = ScenePart::FullScreen(s, canvas, LevelScene::GUI_MASTER);
  ui.master = &master;
  ui.caption = &ScenePart::Label(s, master, LevelScene::TEXT_LEVEL, "", top, {0, Layout::CAPTION_Y}, Layout::CAPTION_SIZE,
                      Layout::CAPTION_FONT);
  // Half the button is added because positions refer to its centre: with a margin of 40 and a size
  // of 120 the centre lies 100 in from both edges, leaving 40 clear.
  const float pauseInset = Layout::EDGE_MARGIN + Layout::PAUSE_SIZE / 2;
  ScenePart::IconButton(s, master, LevelScene::BUTTON_PAUSE, art::Icon::Pause, {1, 1}, {-pauseInset, -pauseInset},
             Layout::PAUSE_SIZE, ScenePart::Call(manager, &GameManager::ButtonPausePressed));
  ScenePart::IconButton(s, master, LevelScene::BUTTON_RESTART, art::Icon::Restart, {1, 1},
                        {-(pauseInset + Layout::TOP_BUTTON_SPACING), -pauseInset}, Layout::PAUSE_SIZE,
                        ScenePart::Call(manager, &GameManager::RestartLevel));
  GameObject& hint = ScenePart::IconButton(s, master, LevelScene::BUTTON_HINT, art::Icon::Hint, {0, 1},
                                          {pauseInset, -pauseInset}, Layout::PAUSE_SIZE,
                                          ScenePart::Call(hints, &HintGuide::HintButtonPressed));
  hint.AddComponent<ButtonTint>();
  // The guide could not get its button when it was created, as the interface did not exist yet.
  hints->button = hint.GetComponent<engine::Button>();

  GameObject& pathMode = ScenePart::FullScreen(s, master, LevelScene::GUI_PATH_MODE);
  ScenePart::IconButton(s, pathMode, LevelScene::BUTTON_ROTATE_PATH_LEFT, art::Icon::TurnPieceLeft, bottom, {-spacing, row}, size,
             ScenePart::Call(manager, &GameManager::RotatePathLeft));
  ScenePart::IconButton(s, pathMode, LevelScene::BUTTON_REMOVE_PATH, art::Icon::SendBack, bottom, {0, row}, size,
             ScenePart::Call(manager, &GameManager::RemoveSelectedPath));
  ScenePart::IconButton(s, pathMode, LevelScene::BUTTON_ROTATE_PATH_RIGHT, art::Icon::TurnPieceRight, bottom, {spacing, row}, size,
             ScenePart::Call(manager, &GameManager::RotatePathRight));
  // Both modes place their buttons on the same row of the screen, so they should not show
  // together; this one starts hidden.
  pathMode.SetActive(false);
  ui.pathMode = &pathMode;

  GameObject& worldMode = ScenePart::FullScreen(s, master, LevelScene::GUI_WORLD_MODE);
  ScenePart::IconButton(s, worldMode, LevelScene::BUTTON_ROTATE_WORLD_LEFT, art::Icon::TurnLeft, bottom, {-spacing, row}, size,
             ScenePart::Call(manager, &GameManager::RotateWorldLeft));
  ScenePart::IconButton(s, worldMode, LevelScene::BUTTON_ROTATE_WORLD_RIGHT, art::Icon::TurnRight, bottom, {spacing, row}, size,
             ScenePart::Call(manager, &GameManager::RotateWorldRight));
  // Sits at x = 0, in the space between the two turn buttons. It is returned separately so that it
  // can be hidden without them.
  ui.worldHint = &ScenePart::Label(s, worldMode, LevelScene::TEXT_WORLD_HINT, "Swipe to turn the board", bottom, {0, row},
                                   Layout::HINT_SIZE, Layout::HINT_FONT).gameObject();
  ui.worldMode = &worldMode;

  // The line is lifted by 30 to make room for the arrow, which is placed 45 below the centre of
  // the same panel.
  ui.tutorialSwipe = &HintPanel(s, canvas, LevelScene::TUTORIAL_SWIPE, "Swipe to turn the board", Layout::TUTORIAL_SIZE, 30);
  GameObject& swipeImage = s.CreateObject(LevelScene::TUTORIAL_SWIPE_IMAGE, ui.tutorialSwipe);
  ScenePart::Rect(swipeImage, {0.5f, 0.5f}, {0, -45}, {Layout::ICON_SIZE, Layout::ICON_SIZE * 0.75f});
  auto& arrow = swipeImage.AddComponent<engine::Image>();
  arrow.sprite = art::IconSprite(art::Icon::Next);
  arrow.color = art::Palette::MAGIC;
  arrow.raycastTarget = false;
  // Has its own switch: activating the panel alone does not bring the arrow up, so the GameManager
  // is given both objects.
  swipeImage.SetActive(false);
  ui.tutorialSwipeImage = &swipeImage;
  ui.tutorialDrag = &HintPanel(s, canvas, LevelScene::TUTORIAL_DRAG, "Drag the piece to the glowing cell",
                               Layout::TUTORIAL_TEXT_SIZE, 0);

  LevelThemeContent::BuildWhiteFlash(s, canvas, theme);
  GameObject& win = s.CreateObject(LevelScene::GUI_WIN, &canvas);
  // Low on the screen, so the forest coming alive above it stays in view.
  ScenePart::Rect(win, {0.5f, 0}, {0, Layout::WIN_PANEL_Y}, Layout::WIN_PANEL_SIZE);
  auto& winPanel = win.AddComponent<engine::Image>();
  winPanel.sprite = art::PanelSprite(Layout::WIN_PANEL_SIZE);
  winPanel.color = WIN_PANEL_COLOUR;
  ScenePart::Label(s, win, "TextWin", "The forest wakes!", {0.5f, 0.5f}, {0, 130}, {680, 110}, Layout::CAPTION_FONT);
  ScenePart::IconButton(s, win, LevelScene::BUTTON_NEXT_LEVEL, art::Icon::Next, {0.5f, 0.5f}, {0, -90},
                        Layout::NEXT_SIZE, ScenePart::Call(manager, &GameManager::NextLevel));
  win.SetActive(false);
  ui.win = &win;

  // The check's lines pile up here; the text stays hidden from players.
  GameObject& debugger = ScenePart::FullScreen(s, canvas, LevelScene::GUI_DEBUGGER);
  auto& overlay = debugger.AddComponent<GuiDebugger>();
  engine::Text& debugText = ScenePart::Label(s, debugger, "TextDebug", "", {0, 0.5f}, {300, 0}, {560, 900}, Layout::DEBUG_FONT);
  debugText.align = engine::Text::Align::Left;
  // Only the label's object is deactivated; the GuiDebugger on its parent keeps running and can
  // still write to the text.
  debugText.gameObject().SetActive(false);
  overlay.text = &debugText;

  GameObject& fader = ScenePart::FullScreen(s, canvas, LevelScene::FADER);
  auto& cover = fader.AddComponent<engine::Image>();
  cover.color = FADER_COLOUR;
  // The cover spans the whole screen, so if it took touches it would block the buttons under it
  // even while fully transparent.
  cover.raycastTarget = false;
  ui.fader = &fader.AddComponent<Fader>();
  return ui;
}

}  // namespace

void LevelScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

void LevelScene::Build(Scene& s) {
  // Read once: it decides which floating pieces need a home on screen, and GameManager builds
  // the rest of the level from it.
  const std::optional<MadeLevel>& made = MadeLevel::current;
  // A made level supplies its own data; otherwise the number picks the file. The lower bound turns
  // a level number of 0, or a negative one, into level 1.
  LevelFile file = made ? made->File() : LevelFile::Read(s.engine().resources(), std::max(1, GameManager::levelNum));
  // Lives only for this build. The scene's objects are copies, and the GameManager is assigned its
  // own templates further down.
  LevelKit kit;

  // The swipe detector sits ahead of the GameManager on one object, so it hears a finger go
  // down before the press can move a piece away from under that finger.
  GameObject& controller = s.CreateObject(GAME_MANAGER);
  auto& swipes = controller.AddComponent<WorldSwipeDetector>();
  auto& manager = controller.AddComponent<GameManager>();
  swipes.gameManager = &manager;
  auto& hints = controller.AddComponent<HintGuide>();
  hints.gameManager = &manager;

  // The shake moves the camera's mount, so the pan, which moves the camera, is never undone.
  GameObject& rig = s.CreateObject(CAMERA_RIG);
  GameObject& mount = s.CreateObject(CAMERA_MOUNT, &rig);
  GameObject& cameraObject = s.CreateObject(MAIN_CAMERA, &mount);
  cameraObject.transform().SetPosition(Layout::CAMERA_POSITION);
  cameraObject.transform().SetRotation(engine::FromEuler(Layout::CAMERA_EULER));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = art::Palette::BACKGROUND;
  auto& gameCamera = rig.AddComponent<GameCamera>();
  gameCamera.target = &camera;
  // Sits on the camera's object although it moves the mount, because WinFlow looks for it among
  // the main camera's components.
  cameraObject.AddComponent<ShakingCamera>().camTransform = &mount;

  GameObject& board = s.CreateObject(BOARD);
  // What hangs under the world turns with it: pieces on the board, bases, rocks, runes, the
  // tutorial cell and the character.
  GameObject& world = ScenePart::Child(s, board, WORLD);
  GameObject& worldPaths = ScenePart::Child(s, world, WORLD_PATHS);
  GameObject& worldBases = ScenePart::Child(s, world, WORLD_BASES);
  // Made before the floating pieces, since each of them is given a pointer to it.
  auto& rocks = ScenePart::Child(s, world, WORLD_ROCKS).AddComponent<BoardRocks>();
  rocks.templateRock = ForestKit().boulder;
  world.AddComponent<World>().nodePaths = &worldPaths;
  BuildGround(s, world);
  manager.symbols = BuildSymbols(s, world);
  GameObject& tutorialPath = BuildTutorialPath(s, world);
  GameObject& character = s.Instantiate(kit.character, &world, glm::vec3(0), engine::Yaw(0));
  character.name = CHARACTER;
  // Beside the world, not in it: the floating pieces keep their places while the board turns.
  GameObject& floating = ScenePart::Child(s, board, FLOATING_PATHS);
  // Reads file.level, so it has to come before the file is moved into the GameManager.
  BuildFloatingPieces(s, floating, kit, file.level, rocks);

  auto& theme = s.CreateObject(THEME_MANAGER).AddComponent<ThemeManager>();
  theme.character = character.GetComponent<Character>();
  // The theme and the GameManager hold references to the same four runes, so a change made through
  // one is seen by the other.
  theme.symbols = manager.symbols;
  theme.rocks = &rocks;
  LevelThemeContent::BuildWorld(s, board, world, theme);
  // Needs the finished theme, to which the fog and the white flash are attached, and the
  // HintGuide, whose button it fills in.
  const Interface ui = BuildInterface(s, &manager, &hints, theme);
  auto& back = controller.AddComponent<LevelBack>();
  back.gameManager = &manager;
  // The button is given by name, not by pointer. BuildInterface names it from the same constant,
  // so the two cannot drift apart as long as both use it.
  back.pauseButton = BUTTON_PAUSE;
  back.nextLevelButton = BUTTON_NEXT_LEVEL;
  auto& keys = controller.AddComponent<LevelKeys>();
  keys.gameManager = &manager;
  // These are also names that BuildInterface gave to its buttons. A control added there needs an
  // entry here before LevelKeys can know of it.
  keys.controls = {BUTTON_ROTATE_WORLD_LEFT, BUTTON_ROTATE_WORLD_RIGHT, BUTTON_ROTATE_PATH_LEFT, BUTTON_ROTATE_PATH_RIGHT,
                   BUTTON_REMOVE_PATH,       BUTTON_RESTART,            BUTTON_HINT,             BUTTON_NEXT_LEVEL};

  manager.gameCamera = &gameCamera;
  manager.themeManager = &theme;
  manager.guiPathMode = ui.pathMode;
  manager.guiWorldMode = ui.worldMode;
  manager.guiWin = ui.win;
  manager.guiMaster = ui.master;
  manager.textLevel = ui.caption;
  // A made level shows its caption in a font size of its own; the caption's text is left empty
  // here for either kind.
  if (made) ui.caption->fontSize = Layout::CODE_CAPTION_FONT;
  manager.fader = ui.fader;
  manager.character = character.GetComponent<Character>();
  manager.world = &world;
  manager.nodeFloatingPaths = &floating;
  manager.nodeWorldPaths = &worldPaths;
  manager.nodeWorldBases = &worldBases;
  manager.boardRocks = &rocks;
  manager.templateBase1 = kit.base[0];
  manager.templateBase2 = kit.base[1];
  manager.templateBase3 = kit.base[2];
  manager.tutorialSwipe = ui.tutorialSwipe;
  manager.tutorialSwipeImage = ui.tutorialSwipeImage;
  manager.tutorialDrag = ui.tutorialDrag;
  manager.tutorialPath = &tutorialPath;
  manager.worldHint = ui.worldHint;
  // Moved, not copied, so the local file must not be read after this line.
  manager.levelFile = std::move(file);
  // Set from MadeLevel::current, which WinFlow::Leave empties before it reads returnScene from
  // this member. A value here is also what makes WinFlow skip the report and the progress.
  manager.madeLevel = made;
}
