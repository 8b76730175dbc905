#include "game/scenes/level_selector_scene.h"

#include <string>
#include <vector>

#include "engine/core/orientation.h"
#include "engine/physics/collider.h"
#include "engine/view/render_components.h"
#include "game/art/effect_sprites.h"
#include "game/art/level_block_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/art/palette.h"
#include "game/art/ui_sprites.h"
#include "game/effects/fader.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"
#include "game/frontend/button_tint.h"
#include "game/frontend/level_button.h"
#include "game/frontend/level_selector_manager.h"
#include "game/frontend/sideways_layout.h"
#include "game/frontend/trail_layout.h"
#include "game/frontend/world_anchor.h"
#include "game/scenes/front_kit.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/sideways_panel.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Block = art::LevelBlockArt;

// The trail: blocks alternate left and right, each a step further down the screen.
constexpr float TRAIL_X = 2.5f;
// Blocks of one column are two steps apart, 5.2 units. The halo, the tree and the rune are placed
// to stay clear of that neighbour, so check them when changing this.
constexpr float TRAIL_STEP = 2.6f;
constexpr float CAMERA_PITCH = 40;
constexpr float CAMERA_SIZE = 12.5f;
// The trail's centre appears a little above the screen's, between the caption and the controls.
constexpr glm::vec3 CAMERA_TARGET{0, 0.6f, 0.9f};

constexpr engine::Color SIDE_COLOUR = art::Palette::STONE_LIGHT;
constexpr engine::Color GRASS_COLOUR = art::Palette::GRASS;
constexpr float GRASS_ALPHA = 0.35f;  // faint until the level is cleared
constexpr engine::Color DRY_TOP = art::HexColor(0xc9c49a);
constexpr float SYMBOL_SIZE = 1.0f;
constexpr float SYMBOL_SHIFT = 0.32f;
constexpr float TREE_SCALE = 0.27f;
// The tree stands in the block's back corner on the trail's outer side, behind the number.
constexpr float TREE_INSET = 0.25f;
// The open level's halo hugs the block, starts below it and fades out soon after passing its
// top, before it reaches the block further up the same column.
constexpr float HALO_HALF = Block::HALF + 0.05f;
constexpr float HALO_START = -0.8f;
constexpr float NUMBER_FONT = 84;
constexpr float LOCK_SIZE = 68;  // fits the stone side, clear of the number above
constexpr float CAPTION_FONT = 64;
constexpr float NAV_SIZE = 170;
constexpr float EDGE = 50;
constexpr float DOT_SIZE = 26;
constexpr float DOT_SPACING = 48;
constexpr float BIRD_SCALE = 0.8f;
// Where a block's few birds circle: above it, not much wider than the block.
constexpr flocking::HomeArea BLOCK_SKY{{0, 3.4f, 0}, 1.4f, 0.5f};

// Sideways the trail runs across the screen: blocks alternate between a back and a front row,
// each a step further right, neighbours overlapping across but a gap apart up the screen.
constexpr float SIDEWAYS_STEP = 1.8f;
constexpr float SIDEWAYS_ROWS = 6;  // between the rows' centres, along z: a cleared front block's tree fits between
constexpr int SIDEWAYS_MOST_BLOCKS = 10;
// The camera's least half height: on the widest phones the trail keeps room above and below.
constexpr float SIDEWAYS_LEAST_SIZE = 5.7f;
// On narrower phones the blocks of a row first close up to this share of their spacing, still
// apart, before the camera draws back and every block shows smaller.
constexpr float SIDEWAYS_LEAST_SQUEEZE = 0.8f;
constexpr float SIDEWAYS_CONTROL = SidewaysLayout::CONTROL;
constexpr float SIDEWAYS_MARGIN = SidewaysLayout::MARGIN;
constexpr float SIDEWAYS_INSET = SIDEWAYS_MARGIN + SIDEWAYS_CONTROL / 2;
// The captions stand on top in line with home, the dots at the foot, the trail between them,
// with the page arrows at the sides at its height.
constexpr float SIDEWAYS_TRAIL_Y = 410;  // canvas units from the bottom
constexpr float SIDEWAYS_REGION_FONT = 80;
constexpr float SIDEWAYS_LEVELS_FONT = 46;
constexpr float SIDEWAYS_LEVELS_Y = SIDEWAYS_INSET + 80;
constexpr float SIDEWAYS_DOT_SIZE = 30;
constexpr float SIDEWAYS_DOT_SPACING = 54;
constexpr float SIDEWAYS_DOT_Y = 50;
constexpr float SIDEWAYS_NUMBER_FONT = 104;
constexpr glm::vec2 SIDEWAYS_NUMBER_BOX{240, 130};
constexpr float SIDEWAYS_LOCK_SIZE = 84;

// The open level's ripple: a flat square halo around the block. The button places the root
// and scales it; the sprite below the root puts the halo where it should start.
engine::Template Halo() {
  // The function runs once for each copy made of the template. It captures the sprite by value, so
  // the template does not depend on any local of this function and the image is not drawn again
  // for each ripple.
  return {"RectEffect", [halo = art::SquareHaloSprite()](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("RectEffect");
            const float toLocal = 1 / LevelButton::RIPPLE_SCALE;
            // The button puts the root at RIPPLE_HEIGHT and scales it by RIPPLE_SCALE, so the
            // child's offset is measured from that height and divided by that scale. Once both are
            // applied the halo lies at HALO_START above the block's origin, which is below its
            // foot because the value is negative.
            GameObject& flat = ScenePart::Child(s, root, "Halo", {0, (HALO_START - LevelButton::RIPPLE_HEIGHT) * toLocal, 0});
            flat.transform().localRotation = engine::FromEuler({90, 0, 0});
            auto& sprite = flat.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = halo;
            // The sprite is made larger than the square it should show: HALO_LINE of its width has
            // to span 2 * HALO_HALF. Like the offset above, the result is divided by the ripple's
            // scale, so it holds at the size the button gives the root.
            const float across = 2 * HALO_HALF / art::EffectArt::HALO_LINE * toLocal;
            sprite.size = {across, across};
            root.AddComponent<RectEffect>().spriteRenderer = &sprite;
            return root;
          }};
}

struct SharedArt {
  FrontKit::BlockArt block;
  engine::MeshPtr largeTree = art::LargeTreeMesh();
  engine::SpritePtr lock = art::IconSprite(art::Icon::Lock);
  engine::SpritePtr dot = art::CircleSprite();
  engine::SpritePtr symbolIce = art::RegionSymbolSprite(art::Region::Ice);
  engine::SpritePtr symbolEarth = art::RegionSymbolSprite(art::Region::Earth);
  engine::SpritePtr symbolTree = art::RegionSymbolSprite(art::Region::Tree);
  engine::SpritePtr symbolMind = art::RegionSymbolSprite(art::Region::Mind);
  engine::SpritePtr halo = art::SquareHaloSprite();
  engine::Template ripple = Halo();
  flocking::BirdLook birds = FrontKit::Birds(BIRD_SCALE);
};

// Page-local place of a block. Even slots go left and odd ones right, while z falls by one step
// per slot, which is down the screen. With five levels, first is 2 * 2.6 = 5.2, so z runs 5.2,
// 2.6, 0, -2.6, -5.2 around the centre. A single level sits at z = 0, on the left.
glm::vec3 SlotPosition(int slot, int count) {
  // A short page keeps its trail centred.
  const float first = (static_cast<float>(count) - 1) / 2 * TRAIL_STEP;
  return {slot % 2 == 0 ? -TRAIL_X : TRAIL_X, 0, first - static_cast<float>(slot) * TRAIL_STEP};
}

glm::vec3 SidewaysSlotPosition(int slot, int count) {
  const float first = -(static_cast<float>(count) - 1) / 2 * SIDEWAYS_STEP;
  return {first + static_cast<float>(slot) * SIDEWAYS_STEP, 0, slot % 2 == 0 ? SIDEWAYS_ROWS / 2 : -SIDEWAYS_ROWS / 2};
}

LevelButton& BuildLevelButton(Scene& s, GameObject& page, GameObject& pageCanvas, const SharedArt& art, int level,
                              glm::vec3 position, int style) {
  GameObject& root = ScenePart::Child(s, page, LevelSelectorScene::ButtonName(level), position);
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {2 * Block::HALF, Block::HEIGHT + 0.2f, 2 * Block::HALF};
  box.center = {0, (Block::HEIGHT + 0.2f) / 2, 0};
  auto& button = root.AddComponent<LevelButton>();
  GameObject& block = ScenePart::Child(s, root, "Block");
  auto& popper = root.AddComponent<Popper>();
  popper.target = &block;
  popper.scaleStart = 0.85f;
  popper.scaleOver = 1.12f;
  popper.scaleFinish = 1;
  popper.timeFromStartToOver = 0.08f;
  popper.timeFromOverToFinish = 0.12f;

  const FrontKit::BlockParts parts =
      FrontKit::Block(s, block, art.block, {SIDE_COLOUR, GRASS_COLOUR.WithAlpha(GRASS_ALPHA), DRY_TOP});
  button.sides.assign(parts.sides.begin(), parts.sides.end());
  button.sideGrasses.assign(parts.sideGrasses.begin(), parts.sideGrasses.end());
  button.topGrass = parts.top;

  // The rune on the face towards the viewer, shown once the level is cleared, a little towards
  // the trail's middle, clear of the tree of the block below.
  const float outward = position.x < 0 ? -1.0f : 1.0f;
  GameObject& symbol =
      ScenePart::Child(s, block, "Symbol", {-outward * SYMBOL_SHIFT, Block::HEIGHT / 2, -Block::HALF - 0.09f});
  auto& sprite = symbol.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art.symbolTree;
  sprite.color = engine::Color{1, 1, 1, 0.9f};
  sprite.size = {SYMBOL_SIZE, SYMBOL_SIZE};
  sprite.sortingOrder = 1;
  symbol.SetActive(false);
  button.symbols.emplace_back(&symbol);

  const float corner = Block::HALF - TREE_INSET;
  GameObject& tree = ScenePart::Child(s, block, "LargeTree", {outward * corner, Block::HEIGHT + 0.05f, corner});
  tree.transform().localScale = glm::vec3(TREE_SCALE);
  auto& treeMesh = tree.AddComponent<engine::MeshRenderer>();
  treeMesh.mesh = art.largeTree;
  // No contact shadow: it would fall at the block's foot and show past its side.
  tree.SetActive(false);
  button.largeTree = &tree;

  engine::Text& number = ScenePart::Label(s, pageCanvas, "Number" + std::to_string(level), "", {0, 0}, {0, 0},
                                          {200, 110}, NUMBER_FONT);
  auto& numberAnchor = number.gameObject().AddComponent<WorldAnchor>();
  numberAnchor.target = &root;
  numberAnchor.offset = {0, Block::HEIGHT + 0.15f, -Block::HALF * 0.35f};
  button.textLevel = &number;

  GameObject& lock = ScenePart::Child(s, pageCanvas, "Lock" + std::to_string(level));
  ScenePart::Rect(lock, {0, 0}, {0, 0}, {LOCK_SIZE, LOCK_SIZE});
  auto& lockImage = lock.AddComponent<engine::Image>();
  lockImage.sprite = art.lock;
  lockImage.color = ScenePart::INK.WithAlpha(0.85f);
  lockImage.raycastTarget = false;
  auto& lockAnchor = lock.AddComponent<WorldAnchor>();
  lockAnchor.target = &root;
  lockAnchor.offset = {0, Block::HEIGHT * 0.35f, -Block::HALF};
  lock.SetActive(false);
  button.imageLock = &lockImage;

  button.focusMark = &FrontKit::FocusMark(s, root, art.block);

  flocking::HomeArea sky = BLOCK_SKY;
  sky.centre += position;
  button.flock = &FrontKit::Flock(s, &root, "Flock", art.birds, sky);

  button.levelNum = level;
  button.targetSceneName = LevelScene::NAME;
  button.styleOverride = style;
  button.rectEffectTemplate = art.ripple;
  button.symbolIce = art.symbolIce;
  button.symbolEarth = art.symbolEarth;
  button.symbolTree = art.symbolTree;
  button.symbolMind = art.symbolMind;
  return button;
}

// Which page this is, as a row of dots with the page's own dot filled.
void BuildPageDots(Scene& s, GameObject& pageCanvas, const SharedArt& art, int page) {
  // Distance between the first and last dot's centres, one gap fewer than there are dots. Three
  // pages would give 96, with dots at -48, 0 and 48, so the row stays centred for any page count.
  // Its height, EDGE + NAV_SIZE / 2, is that of the previous and next buttons' centres.
  const float width = DOT_SPACING * static_cast<float>(LevelSelectorScene::PAGE_COUNT - 1);
  for (int i = 0; i < LevelSelectorScene::PAGE_COUNT; ++i) {
    GameObject& dot = ScenePart::Child(s, pageCanvas, "Dot" + std::to_string(i));
    const float size = i == page ? DOT_SIZE * 1.4f : DOT_SIZE;
    ScenePart::Rect(dot, {0.5f, 0}, {-width / 2 + DOT_SPACING * static_cast<float>(i), EDGE + NAV_SIZE / 2},
                    {size, size});
    auto& image = dot.AddComponent<engine::Image>();
    image.sprite = art.dot;
    image.color = i == page ? ScenePart::INK : ScenePart::INK.WithAlpha(0.3f);
    image.raycastTarget = false;
  }
}

// Builds one page: a root object with its blocks and, as a child, a canvas with the captions,
// dots, numbers and locks, so that the whole page hangs from the returned object. Its buttons are
// appended to the manager's list in level order, after those of the pages built before it.
GameObject& BuildPage(Scene& s, const SharedArt& art, int page, LevelSelectorManager& manager) {
  const LevelSelectorScene::Region& region = LevelSelectorScene::REGIONS[page];
  GameObject& root = s.CreateObject(LevelSelectorScene::PageName(page));
  GameObject& pageCanvas = ScenePart::Canvas(s, "PageCanvas", ScenePart::CAPTION_ORDER, &root);
  const int first = LevelSelectorScene::FirstLevelOf(page);
  const int last = LevelSelectorScene::LastLevelOf(page);
  ScenePart::Label(s, pageCanvas, "TextRegion", region.name, {0.5f, 1}, {0, -EDGE - 60}, {640, 110}, CAPTION_FONT + 16);
  engine::Text& levels = ScenePart::Label(s, pageCanvas, "TextLevels", LevelSelectorScene::LevelsCaption(page), {0.5f, 1},
                                          {0, -EDGE - 150}, {760, 70}, 42);
  levels.color = art::Palette::BARK;
  // Only the page whose range holds the last playable level passes its caption to the manager. If
  // the ranges overlapped, a later page would replace the earlier one's caption.
  if (first <= LevelSelectorManager::LAST_PLAYABLE_LV && LevelSelectorManager::LAST_PLAYABLE_LV <= last) {
    manager.allClearedCaption = &levels;
  }
  BuildPageDots(s, pageCanvas, art, page);
  const int count = last - first + 1;
  for (int level = first; level <= last; ++level) {
    const int slot = level - first;
    LevelButton& button = BuildLevelButton(s, root, pageCanvas, art, level, SlotPosition(slot, count),
                                           region.styleOverride);
    manager.levelButtons.emplace_back(&button);
  }
  return root;
}

engine::RectTransform& RectOf(const GameObject& parent, const std::string& path) {
  return *parent.FindChild(path)->GetComponent<engine::RectTransform>();
}

// Sideways the blocks stand in a trail across the screen, which the camera fits between the
// page arrows at the sides.
void LayOutTrail(Scene& s, engine::Camera& camera, const LevelSelectorManager& manager) {
  auto& trail = s.CreateObject("TrailLayout").AddComponent<TrailLayout>();
  trail.camera = &camera;
  constexpr float FOCUS_ROOM = 0.3f;  // the focus mark stands out from the block's foot
  trail.sideways.minSize = SIDEWAYS_LEAST_SIZE;
  trail.sideways.spread = static_cast<float>(SIDEWAYS_MOST_BLOCKS - 1) / 2 * SIDEWAYS_STEP;
  trail.sideways.edge = Block::HALF + FOCUS_ROOM;
  trail.sideways.leastSqueeze = SIDEWAYS_LEAST_SQUEEZE;
  trail.sideways.sideShare = (2 * SIDEWAYS_MARGIN + SIDEWAYS_CONTROL) / SidewaysLayout::CANVAS_HEIGHT;
  trail.sideways.middle = {0, Block::HEIGHT / 2, 0};
  trail.sideways.middleHeight = SIDEWAYS_TRAIL_Y / SidewaysLayout::CANVAS_HEIGHT;
  for (const engine::Ref<LevelButton>& ref : manager.levelButtons) {
    LevelButton& button = *ref.Get();
    const int page = button.levelNum / 10;
    const int first = LevelSelectorScene::FirstLevelOf(page);
    const int count = LevelSelectorScene::LastLevelOf(page) - first + 1;
    trail.Place(button, SidewaysSlotPosition(button.levelNum - first, count));
  }
}

// Sideways the captions stand on top in line with home, the page dots at the foot and the page
// arrows at the sides, in reach of the thumbs.
void LayOutInterface(Scene& s, GameObject& canvas, const LevelSelectorManager& manager) {
  using Names = LevelSelectorScene;
  auto& layout = s.CreateObject("ScreenLayout").AddComponent<SidewaysLayout>();
  layout.canvases = {canvas.GetComponent<engine::Canvas>()};
  const glm::vec2 control{SIDEWAYS_CONTROL};
  layout.Place(RectOf(canvas, Names::BUTTON_HOME), RectPlacement::At({0, 1}, {SIDEWAYS_INSET, -SIDEWAYS_INSET}, control));
  layout.Place(RectOf(canvas, Names::BUTTON_PREVIOUS), RectPlacement::At({0, 0}, {SIDEWAYS_INSET, SIDEWAYS_TRAIL_Y}, control));
  layout.Place(RectOf(canvas, Names::BUTTON_NEXT), RectPlacement::At({1, 0}, {-SIDEWAYS_INSET, SIDEWAYS_TRAIL_Y}, control));
  SidewaysPanel::Place(layout, *manager.ratePanel.Get());
  SidewaysPanel::Place(layout, *manager.panelComingSoon.Get());

  const float dotsWidth = SIDEWAYS_DOT_SPACING * static_cast<float>(Names::PAGE_COUNT - 1);
  for (int page = 0; page < Names::PAGE_COUNT; ++page) {
    const GameObject& pageCanvas = *manager.pages[static_cast<std::size_t>(page)]->FindChild("PageCanvas");
    layout.canvases.emplace_back(pageCanvas.GetComponent<engine::Canvas>());
    layout.Place(RectOf(pageCanvas, "TextRegion"), RectPlacement::At({0.5f, 1}, {0, -SIDEWAYS_INSET}, {900, 100}),
                 SIDEWAYS_REGION_FONT);
    layout.Place(RectOf(pageCanvas, "TextLevels"), RectPlacement::At({0.5f, 1}, {0, -SIDEWAYS_LEVELS_Y}, {1200, 56}),
                 SIDEWAYS_LEVELS_FONT);
    for (int i = 0; i < Names::PAGE_COUNT; ++i) {
      const float size = i == page ? SIDEWAYS_DOT_SIZE * 1.4f : SIDEWAYS_DOT_SIZE;
      layout.Place(RectOf(pageCanvas, "Dot" + std::to_string(i)),
                   RectPlacement::At({0.5f, 0}, {-dotsWidth / 2 + SIDEWAYS_DOT_SPACING * static_cast<float>(i), SIDEWAYS_DOT_Y},
                                     {size, size}));
    }
  }
  // Numbers and locks follow their blocks (WorldAnchor): only their size changes.
  for (const engine::Ref<LevelButton>& ref : manager.levelButtons) {
    const LevelButton& button = *ref.Get();
    layout.Place(*button.textLevel->GetComponent<engine::RectTransform>(),
                 RectPlacement::At({0, 0}, {0, 0}, SIDEWAYS_NUMBER_BOX), SIDEWAYS_NUMBER_FONT);
    layout.Place(*button.imageLock->GetComponent<engine::RectTransform>(),
                 RectPlacement::At({0, 0}, {0, 0}, glm::vec2(SIDEWAYS_LOCK_SIZE)));
  }
}

}  // namespace

// Caption for a page's level range, split at the last playable level. If that were 30, a page of
// 25 to 36 would read "Levels 25 - 30  -  31 to 36 coming soon", and one starting at 31 would be
// marked as coming soon as a whole.
std::string LevelSelectorScene::LevelsCaption(int page) {
  const auto range = [](int from, int to) {
    return from == to ? "Level " + std::to_string(from) : "Levels " + std::to_string(from) + " - " + std::to_string(to);
  };
  const int first = FirstLevelOf(page);
  const int last = LastLevelOf(page);
  // Levels past the last playable one say so before a block is pressed.
  const int lastOpen = LevelSelectorManager::LAST_PLAYABLE_LV;
  if (first > lastOpen) return range(first, last) + "  -  coming soon";
  // The check above has already returned for pages that start past lastOpen, so first <= lastOpen
  // here and the playable range is never reversed.
  if (last > lastOpen) {
    return range(first, lastOpen) + "  -  " + std::to_string(lastOpen + 1) + " to " + std::to_string(last) + " coming soon";
  }
  return range(first, last);
}

void LevelSelectorScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, Build); }

void LevelSelectorScene::Build(Scene& s) {
  const SharedArt art;
  const engine::Color background = engine::ParseHtmlColor(std::string("#") + REGIONS[0].pageColor).value_or(engine::Color{});
  engine::Camera& camera = FrontKit::MainCamera(s, CAMERA_TARGET, CAMERA_PITCH, CAMERA_SIZE, background);

  auto& manager = s.CreateObject(MANAGER).AddComponent<LevelSelectorManager>();
  const engine::Ref<LevelSelectorManager> ref = &manager;
  // The open level's ripples, and the symbols a block's style may show.
  manager.gameObject().AddComponent<engine::SceneArt>().sprites = {art.halo, art.symbolIce, art.symbolEarth,
                                                                   art.symbolTree, art.symbolMind};
  for (int page = 0; page < PAGE_COUNT; ++page) {
    manager.pages.emplace_back(&BuildPage(s, art, page, manager));
    manager.pageColors.emplace_back(REGIONS[page].pageColor);
  }

  GameObject& canvas = ScenePart::Canvas(s, "Canvas", ScenePart::CONTROL_ORDER);
  const float inset = EDGE + NAV_SIZE / 2;
  GameObject& home = ScenePart::IconButton(s, canvas, BUTTON_HOME, art::Icon::Home, {0, 1}, {inset, -inset}, NAV_SIZE,
                                           ScenePart::Call(ref, &LevelSelectorManager::GoToLobby));
  GameObject& previous = ScenePart::IconButton(s, canvas, BUTTON_PREVIOUS, art::Icon::Previous, {0, 0}, {inset, inset},
                                               NAV_SIZE, ScenePart::Call(ref, &LevelSelectorManager::PreviousePage));
  GameObject& next = ScenePart::IconButton(s, canvas, BUTTON_NEXT, art::Icon::Next, {1, 0}, {-inset, inset}, NAV_SIZE,
                                           ScenePart::Call(ref, &LevelSelectorManager::NextPage));
  previous.AddComponent<ButtonTint>();
  next.AddComponent<ButtonTint>();
  manager.buttonHome = home.GetComponent<engine::Button>();
  manager.buttonPrevious = previous.GetComponent<engine::Button>();
  manager.buttonNext = next.GetComponent<engine::Button>();

  manager.ratePanel = &FrontKit::MessagePanel(
      s, canvas, RATE_PANEL, "Enjoying Mossgate?", "A rating helps the forest grow.",
      {BUTTON_CLOSE_RATE, ScenePart::Call(ref, &LevelSelectorManager::CloseRateButtonClicked), BUTTON_CONFIRM_RATE,
       "Rate", ScenePart::Call(ref, &LevelSelectorManager::ConfirmRateButtonClicked)});
  manager.panelComingSoon = &FrontKit::MessagePanel(
      s, canvas, PANEL_COMING_SOON, "Coming soon", "New levels are on their way.",
      {BUTTON_CLOSE_COMING_SOON, ScenePart::Call(ref, &LevelSelectorManager::CloseComingSoonPanel)});
  manager.fader = &ScenePart::FaderCanvas(s);
  // Last, so they wake after everything they move.
  LayOutTrail(s, camera, manager);
  LayOutInterface(s, canvas, manager);
}
