/*
 * Builds the title scene in one pass: camera, manager, island, canvases, menu, panels, birds and
 * fader. The helper functions create the objects and return references to them, which Build stores
 * in the LobbyManager, while the buttons call back into that manager through a Ref. The island's
 * parts hang under one ground object, but the stones' names and locks live on a caption canvas and
 * follow their stones by WorldAnchor. Order matters: the caption canvas comes before the stones,
 * the fader before the code panel, and the sideways layout after everything it rearranges.
 */
#include "game/scenes/lobby_scene.h"

#include <string>

#include "engine/core/orientation.h"
#include "engine/physics/collider.h"
#include "engine/view/render_components.h"
#include "game/art/level_block_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"
#include "game/effects/fader.h"
#include "game/frontend/camera_width_fit.h"
#include "game/frontend/region_button.h"
#include "game/frontend/world_anchor.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_sideways.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/scene_parts.h"
#include "game/theme/forest_kit.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Block = art::LevelBlockArt;

constexpr float MEADOW_RADIUS = 6.9f;
constexpr float CAMERA_PITCH = 38;
constexpr float CAMERA_SIZE = 10.5f;
// What a 9:16 screen shows to each side: all four stones with their names. Taller screens keep it.
constexpr float VIEW_HALF_WIDTH = CAMERA_SIZE * 9 / 16;
constexpr glm::vec3 CAMERA_TARGET{0, 3.6f, 0.5f};
constexpr float REGION_SPACING = 2.7f;
constexpr float REGION_Z = -4.9f;
constexpr float REGION_SCALE = 0.62f;
constexpr float SYMBOL_SIZE = 1.3f;
constexpr float CAPTION_RISE = 2.3f;  // over the block's top, in the block's own units

constexpr float EDGE = 50;
constexpr float CORNER_BUTTON = 150;
constexpr float TITLE_FONT = 180;
constexpr glm::vec2 TITLE_SIZE{1000, 200};
constexpr glm::vec2 LINE_SIZE{620, 14};
constexpr float PROMPT_FONT = 64;
constexpr float NOTE_FONT = 38;
constexpr float REGION_FONT = 40;
constexpr glm::vec2 ROW_SIZE{640, 130};
// Measured from one row's top to the next, so rows 130 high stand 10 apart.
constexpr float ROW_PITCH = 140;
constexpr float ROW_GAP = 20;  // between the two buttons of a shared row
constexpr float MENU_WIDTH = 860;
// The open menu fits between the title's line and the stones' names, on 9:16 too.
constexpr float MENU_TOP_ROOM = 165;    // the panel's title above the first row
constexpr float MENU_BOTTOM_ROOM = 40;  // below the last row's pitch
constexpr float MENU_RAISE = 20;        // above the centre

// BuildRegions uses the stone's number as a page number in LevelSelectorScene::REGIONS, so there
// may not be more stones than pages.
static_assert(LobbyScene::REGION_COUNT <= LevelSelectorScene::PAGE_COUNT);

// Every stone is built with the open colour; the locked one is only handed to its RegionButton as
// lockedTop.
constexpr engine::Color OPEN_TOP = art::Palette::GRASS_LIGHT;
constexpr engine::Color LOCKED_TOP = art::HexColor(0xc9c49a);

// The symbol the level blocks of a page in this colour style carry.
art::Region SymbolOfStyle(int style) {
  // Styles without a case of their own, whatever their number, get the Tree symbol.
  switch (style) {
    case 2: return art::Region::Ice;
    case 3: return art::Region::Earth;
    case 5: return art::Region::Mind;
    default: return art::Region::Tree;
  }
}

// Makes one stone per page, each with its collider, symbol, caption, lock and focus mark, and ties
// them together in a RegionButton. The stones go under `ground`, but captions and locks go on
// `canvas`, so removing a stone alone would leave those two behind. The returned refs are in page
// order.
std::vector<engine::Ref<RegionButton>> BuildRegions(Scene& s, GameObject& ground, GameObject& canvas) {
  std::vector<engine::Ref<RegionButton>> regions;
  // One set of block art serves all the stones and their focus marks.
  const FrontKit::BlockArt blockArt;
  const engine::SpritePtr lock = art::IconSprite(art::Icon::Lock);
  constexpr int count = LobbyScene::REGION_COUNT;
  for (int page = 0; page < count; ++page) {
    const LevelSelectorScene::Region& region = LevelSelectorScene::REGIONS[page];
    // Centres the row on x = 0 for any count: with four stones, (page - 1.5) * 2.7 gives -4.05,
    // -1.35, 1.35 and 4.05.
    const float x = (static_cast<float>(page) - static_cast<float>(count - 1) / 2) * REGION_SPACING;
    GameObject& root = ScenePart::Child(s, ground, std::string("Region") + region.name, {x, 0, REGION_Z});
    root.transform().localScale = glm::vec3(REGION_SCALE);
    // The box is given in the block's own units. Its centre is raised by half its height, so it
    // starts at the block's foot and ends 0.2 over its top; change the height in both places.
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2 * Block::HALF, Block::HEIGHT + 0.2f, 2 * Block::HALF};
    box.center = {0, (Block::HEIGHT + 0.2f) / 2, 0};
    const FrontKit::BlockParts parts =
        FrontKit::Block(s, root, blockArt, {art::Palette::STONE_LIGHT, art::Palette::GRASS, OPEN_TOP});
    // Stands 0.09 outside the block's -z face, at half its height, so that the face does not cover
    // it.
    GameObject& symbol = ScenePart::Child(s, root, "Symbol", {0, Block::HEIGHT / 2, -Block::HALF - 0.09f});
    auto& sprite = symbol.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art::RegionSymbolSprite(SymbolOfStyle(region.styleOverride));
    sprite.color = art::Palette::WHITE;
    sprite.size = {SYMBOL_SIZE, SYMBOL_SIZE};
    sprite.sortingOrder = 1;

    auto& button = root.AddComponent<RegionButton>();
    button.name = region.name;
    // Ties the stone to the first level of its page, through the same page number that chose its
    // name and symbol.
    button.firstLevel = LevelSelectorScene::FirstLevelOf(page);
    for (engine::MeshRenderer* grass : parts.sideGrasses) button.sideGrasses.emplace_back(grass);
    button.topGrass = parts.top;
    button.symbol = &sprite;
    button.lockedTop = LOCKED_TOP;
    // The name, or the lock in its place, stands clear above the block's far edge.
    const glm::vec3 above{0, Block::HEIGHT + CAPTION_RISE, 0};
    // Built with no text and at position zero, since WorldAnchor sets the place from the stone.
    // Caption and lock use the same offset and would overlap if both were shown.
    engine::Text& caption =
        ScenePart::Label(s, canvas, std::string("TextRegion") + region.name, "", {0, 0}, {0, 0}, {300, 70}, REGION_FONT);
    auto& captionAnchor = caption.gameObject().AddComponent<WorldAnchor>();
    captionAnchor.target = &root;
    captionAnchor.offset = above;
    button.textName = &caption;
    GameObject& lockObject = ScenePart::Child(s, canvas, std::string("Lock") + region.name);
    ScenePart::Rect(lockObject, {0, 0}, {0, 0}, {80, 80});
    auto& lockImage = lockObject.AddComponent<engine::Image>();
    lockImage.sprite = lock;
    lockImage.color = ScenePart::INK.WithAlpha(0.8f);
    // The lock is only a picture; presses on it must go through to what lies beneath.
    lockImage.raycastTarget = false;
    auto& lockAnchor = lockObject.AddComponent<WorldAnchor>();
    lockAnchor.target = &root;
    lockAnchor.offset = above;
    button.imageLock = &lockImage;
    button.focusMark = &FrontKit::FocusMark(s, root, blockArt);
    regions.emplace_back(&button);
  }
  return regions;
}

// One entry of GROVE. `living` picks which of the two kit trees is used, and `yaw` is in degrees,
// in quarter turns so far.
struct TreeSpot {
  bool living;
  glm::vec3 position;
  float yaw;
  float scale;
};

// A grove on the title's meadow, by where each tree's trunk stands: tall trees at the back,
// smaller ones at the sides, the front left open for the region stones.
constexpr TreeSpot GROVE[] = {
    {false, {-0.8f, 0, 3.6f}, 0, 2.0f},   {true, {2.0f, 0, 3.8f}, 90, 1.9f},   {false, {3.6f, 0, 1.4f}, 180, 1.7f},
    {true, {-2.8f, 0, 2.6f}, 0, 1.8f},    {false, {-3.8f, 0, -0.2f}, 90, 1.5f}, {true, {3.8f, 0, -0.9f}, 180, 1.4f},
    {false, {1.0f, 0, 0.8f}, 180, 1.4f},  {true, {-1.8f, 0, 0.2f}, 0, 1.3f},  {false, {1.8f, 0, -1.1f}, 270, 1.2f},
};
constexpr flocking::HomeArea LOBBY_SKY{{0, 8.5f, 2.5f}, 6.5f, 1.5f};

// Plants one tree per GROVE entry from a single kit, all as children of `ground`.
void BuildGrove(Scene& s, GameObject& ground) {
  const ForestKit kit;
  for (const TreeSpot& spot : GROVE) {
    // CornerRoot works back from the trunk's spot to the place of the tree's root, which depends
    // on yaw and scale. The tree must therefore get the same yaw and scale as the call, or its
    // trunk would miss the spot.
    GameObject& tree = s.Instantiate(spot.living ? kit.livingTree : kit.deadTree, &ground,
                                     FrontKit::CornerRoot(spot.position, spot.yaw, spot.scale), engine::Yaw(spot.yaw));
    tree.transform().localScale = glm::vec3(spot.scale);
  }
}

// The region stones, left to right.
std::vector<engine::Ref<RegionButton>> BuildWorld(Scene& s, GameObject& canvas) {
  GameObject& ground = s.CreateObject("Ground");
  FrontKit::Meadow(s, ground, MEADOW_RADIUS);
  BuildGrove(s, ground);
  // Each rock's yaw and scale are written twice, once for CornerRoot and once for the prop itself;
  // the two pairs must stay equal.
  FrontKit::Prop(s, ground, "Rock1", art::RockMesh(2), FrontKit::CornerRoot({-4.9f, 0, 0.9f}, 0, 1.6f), 0, 1.6f);
  FrontKit::Prop(s, ground, "Rock2", art::RockMesh(5), FrontKit::CornerRoot({5.1f, 0, 0.6f}, 270, 1.4f), 270, 1.4f);
  return BuildRegions(s, ground, canvas);
}

// Builds the panel with its title, close button and one line per MENU_ROWS entry, and returns it
// hidden. All handlers go through `lobby`, which must already point to the manager.
GameObject& BuildMenu(Scene& s, GameObject& canvas, const engine::Ref<LobbyManager>& lobby) {
  // With four rows this is 165 + 140 * 4 + 40 = 765, so a new row makes the panel 140 taller.
  const float height = MENU_TOP_ROOM + ROW_PITCH * static_cast<float>(LobbyScene::MENU_ROW_COUNT) + MENU_BOTTOM_ROOM;
  GameObject& menu = ScenePart::Panel(s, canvas, LobbyScene::MENU, {0.5f, 0.5f}, {0, MENU_RAISE}, {MENU_WIDTH, height});
  ScenePart::Label(s, menu, "TextMenu", "Menu", {0.5f, 1}, {0, -100}, {500, 110}, 72);
  ScenePart::IconButton(s, menu, LobbyScene::BUTTON_MENU_CLOSE, art::Icon::Close, {1, 1}, {-90, -90}, 130,
                        ScenePart::Call(lobby, &LobbyManager::MenuCloseButtonClicked));
  for (int i = 0; i < LobbyScene::MENU_ROW_COUNT; ++i) {
    const LobbyScene::MenuRow& row = LobbyScene::MENU_ROWS[i];
    // The middle of row i, down from the panel's top: -165 - 140 * i - 65, thus -230 for the first
    // row and -650 for the fourth.
    const float y = -MENU_TOP_ROOM - ROW_PITCH * static_cast<float>(i) - ROW_SIZE.y / 2;
    if (!row.pairName) {
      ScenePart::TextButton(s, menu, row.name, row.caption, {0.5f, 1}, {0, y}, ROW_SIZE, ScenePart::Call(lobby, row.onClick));
      continue;
    }
    // Splits the row's width around the gap: (640 - 20) / 2 = 310 for each button. Their middles
    // lie 165 to either side, so they cover -320 to -10 and 10 to 320 and end flush with the
    // full-width rows.
    const glm::vec2 half{(ROW_SIZE.x - ROW_GAP) / 2, ROW_SIZE.y};
    const float offset = (half.x + ROW_GAP) / 2;
    ScenePart::TextButton(s, menu, row.name, row.caption, {0.5f, 1}, {-offset, y}, half, ScenePart::Call(lobby, row.onClick));
    ScenePart::TextButton(s, menu, row.pairName, row.pairCaption, {0.5f, 1}, {offset, y}, half,
                          ScenePart::Call(lobby, row.pairOnClick));
  }
  menu.SetActive(false);
  return menu;
}

}  // namespace

void LobbyScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

// Creates the manager early, because the handlers need a ref to it, then fills its fields as the
// parts appear. LobbySideways::Build reads those fields, so a new part that it should move has to
// be stored before the last line.
void LobbyScene::Build(Scene& s) {
  engine::Camera& camera = FrontKit::MainCamera(s, CAMERA_TARGET, CAMERA_PITCH, CAMERA_SIZE, art::Palette::BACKGROUND);
  auto& fit = camera.gameObject().AddComponent<CameraWidthFit>();
  fit.baseSize = CAMERA_SIZE;
  fit.halfWidth = VIEW_HALF_WIDTH;
  auto& lobby = s.CreateObject(MANAGER).AddComponent<LobbyManager>();
  // Every click handler copies this ref and looks the manager up when pressed, so a press after
  // the manager is gone does nothing.
  const engine::Ref<LobbyManager> ref = &lobby;

  // World captions sit under the controls and panels.
  GameObject& captions = ScenePart::Canvas(s, "CaptionCanvas", ScenePart::CAPTION_ORDER);
  lobby.regions = BuildWorld(s, captions);

  GameObject& canvas = ScenePart::Canvas(s, "Canvas", ScenePart::CONTROL_ORDER);
  GameObject& title = s.CreateObject(TITLE, &canvas);
  lobby.title = &ScenePart::Rect(title, {0.5f, 1}, {0, LobbyManager::TITLE_Y_NARROW}, TITLE_SIZE);
  // Hung from its top edge: at 9:16 and narrower the title runs as wide as the corner buttons'
  // reach, so it must start below them.
  lobby.title->pivot = {0.5f, 1};
  lobby.textTitle = &ScenePart::Label(s, title, TEXT_TITLE, "Mossgate", {0.5f, 0.5f}, {0, 0}, TITLE_SIZE, TITLE_FONT);
  GameObject& line = s.CreateObject(LINE, &title);
  // Anchored to the title's bottom edge and 10 below it, as its child, so the line moves along
  // whenever the title does.
  lobby.line = &ScenePart::Rect(line, {0.5f, 0}, {0, -10}, LINE_SIZE);
  auto& lineImage = line.AddComponent<engine::Image>();
  lineImage.sprite = art::PanelSprite(LINE_SIZE);
  lineImage.color = art::Palette::BARK;
  lineImage.raycastTarget = false;

  lobby.textTapToStart =
      &ScenePart::Label(s, canvas, TEXT_TAP_TO_START, "Tap to start", {0.5f, 0}, {0, 230}, {700, 110}, PROMPT_FONT);
  lobby.textUnkept = &ScenePart::Label(s, canvas, TEXT_UNKEPT, LobbyManager::UNKEPT_NOTE, {0.5f, 0}, {0, 130},
                                       {960, 60}, NOTE_FONT);
  lobby.textUnkept->gameObject().SetActive(false);
  // Distance of a corner button's middle from both screen edges: 50 + 150 / 2 = 125, which leaves
  // 50 free beside it.
  const float inset = EDGE + CORNER_BUTTON / 2;
  lobby.buttonMenu = &ScenePart::IconButton(s, canvas, BUTTON_MENU, art::Icon::Menu, {0, 1}, {inset, -inset},
                                            CORNER_BUTTON, ScenePart::Call(ref, &LobbyManager::MenuButtonClicked));
  lobby.buttonRate = &ScenePart::IconButton(s, canvas, BUTTON_RATE, art::Icon::Rate, {1, 1}, {-inset, -inset},
                                            CORNER_BUTTON, ScenePart::Call(ref, &LobbyManager::RateButtonClicked));
  GameObject& menu = BuildMenu(s, canvas, ref);
  lobby.menu = &menu;
  // The path relies on TextButton naming its text "Caption" and on both rows being in MENU_ROWS;
  // renaming either side means changing this lookup too.
  lobby.textSoundOnOff = menu.FindChild(std::string(BUTTON_SOUND) + "/Caption")->GetComponent<engine::Text>();
  lobby.textMotion = menu.FindChild(std::string(BUTTON_MOTION) + "/Caption")->GetComponent<engine::Text>();
  lobby.ratePanel = &FrontKit::MessagePanel(
      s, canvas, RATE_PANEL, "Enjoying Mossgate?", "A rating helps the forest grow.",
      {BUTTON_CLOSE_RATE, ScenePart::Call(ref, &LobbyManager::CloseRateButtonClicked), BUTTON_CONFIRM_RATE, "Rate",
       ScenePart::Call(ref, &LobbyManager::ConfirmRateButtonClicked)});
  lobby.flock = &FrontKit::Flock(s, nullptr, FLOCK, FrontKit::Birds(1), LOBBY_SKY);
  // Must exist before the next line, which passes it on to the code panel.
  lobby.fader = &ScenePart::FaderCanvas(s);
  lobby.codeEntry = &FrontKit::CodePanel(s, canvas, lobby.gameObject(), *lobby.fader, NAME);
  LobbySideways::Build(s, lobby, fit, captions, canvas);  // last: it moves what is above
}
