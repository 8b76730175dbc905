/*
 * Gives the finished lobby its second arrangement, for a screen held sideways. It creates no
 * controls: Build reads the parts from LobbyManager and registers for each the place, size, font
 * or sprite it takes sideways with a SidewaysLayout. The camera's side of it goes to a
 * SidewaysView, which gets the island's extent, the room to keep on the left and the stones to
 * enlarge. Because objects are reached through the manager's fields and by their names in the
 * menu, this has to run after LobbyScene has built them.
 */
#include "game/scenes/lobby_sideways.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/art/ui_sprites.h"
#include "game/frontend/sideways_layout.h"
#include "game/frontend/sideways_view.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/sideways_panel.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using Scene = LobbyScene;

constexpr float CONTROL = SidewaysLayout::CONTROL;
// Middle of a corner button from the screen's edges, so that its rim stays MARGIN away from them.
constexpr float INSET = SidewaysLayout::MARGIN + CONTROL / 2;
// The title and the prompt are centred on this line, 840 / 2 = 420 from the left edge.
constexpr float COLUMN_MIDDLE = LobbySideways::COLUMN / 2;
constexpr glm::vec2 LEFT_MIDDLE{0, 0.5f};

constexpr glm::vec2 TITLE_SIZE{800, 170};
constexpr float TITLE_FONT = 150;
constexpr float TITLE_Y = 150;  // over the screen's middle
constexpr glm::vec2 LINE_SIZE{520, 12};
constexpr float PROMPT_Y = -110;
constexpr glm::vec2 PROMPT_SIZE{700, 110};
constexpr glm::vec2 NOTE_SIZE{1060, 60};
constexpr float NOTE_FONT = 42;
constexpr float NOTE_Y = 70;  // over the bottom edge
constexpr glm::vec2 REGION_CAPTION_SIZE{360, 84};
constexpr float REGION_FONT = 48;
constexpr float LOCK_SIZE = 96;

// The menu: its rows in two columns, left to right and top down, a row left alone at the end
// in the middle.
constexpr glm::vec2 ROW_SIZE{620, CONTROL};
constexpr float ROW_GAP = 40;
constexpr float ROW_PITCH = CONTROL + 30;
// From the panel's top: a margin, the close button, and another margin before the first row.
constexpr float MENU_TOP = 2 * SidewaysLayout::MARGIN + CONTROL;  // under the close button
constexpr float MENU_SIDE = 80;
constexpr float MENU_FOOT = 60;
constexpr float MENU_TITLE_FONT = 72;

// For objects known to carry a RectTransform, as all those made by ScenePart::Rect do; the result
// is used without a test.
RectTransform& RectOf(GameObject& o) { return *o.GetComponent<RectTransform>(); }

// Registers a text only if its ref still points to something; an empty ref is passed over.
void PlaceText(SidewaysLayout& layout, const engine::Ref<engine::Text>& text, const RectPlacement& place,
               float font = 0) {
  if (engine::Text* t = text.Get()) layout.Place(RectOf(t->gameObject()), place, font);
}

// Lays the rows out from MENU_ROWS, so a new entry there finds its place here without a change.
// The panel's size follows from the number of buttons.
void PlaceMenu(SidewaysLayout& layout, GameObject& menu) {
  std::vector<const char*> rows;
  for (const Scene::MenuRow& row : Scene::MENU_ROWS) {
    // Upright pairs are split into single buttons, giving five names now: sound, motion, enter
    // code, workshop, privacy. A pair still shares a line here only if its first button has an
    // even index, as "Enter code" has with 2.
    rows.push_back(row.name);
    if (row.pairName) rows.push_back(row.pairName);
  }
  const int count = static_cast<int>(rows.size());
  // Rounds up, so five buttons take three lines and the last line holds one.
  const int lines = (count + 1) / 2;
  // Two buttons, the gap and both sides: 1240 + 40 + 160 = 1440.
  const float width = 2 * ROW_SIZE.x + ROW_GAP + 2 * MENU_SIDE;
  // Counts the pitch only between lines and adds the last row's own height, so exactly MENU_FOOT
  // stays free below it.
  const float height = MENU_TOP + ROW_PITCH * static_cast<float>(lines - 1) + ROW_SIZE.y + MENU_FOOT;
  const glm::vec2 panelSize{width, height};
  // The panel sprite is made for a given size, so the new size needs a new sprite; the rows below
  // get theirs for the same reason.
  layout.Place(RectOf(menu), RectPlacement::At({0.5f, 0.5f}, {0, 0}, panelSize), 0, art::PanelSprite(panelSize));
  const auto part = [&menu](const char* name) -> RectTransform& { return RectOf(*menu.FindChild(name)); };
  layout.Place(part(Scene::BUTTON_MENU_CLOSE), RectPlacement::At({1, 1}, {-INSET, -INSET}, {CONTROL, CONTROL}));
  layout.Place(part("TextMenu"), RectPlacement::At({0.5f, 1}, {0, -INSET}, {500, 110}), MENU_TITLE_FONT);
  const float across = (ROW_SIZE.x + ROW_GAP) / 2;
  for (int i = 0; i < count; ++i) {
    // True only for the last button of an odd count: with five, index 4 goes to x = 0, while the
    // others stand at -330 or 330.
    const bool alone = i == count - 1 && count % 2 == 1;
    const float x = alone ? 0 : (i % 2 == 0 ? -across : across);
    const float y = -MENU_TOP - ROW_PITCH * static_cast<float>(i / 2) - ROW_SIZE.y / 2;
    layout.Place(part(rows[static_cast<std::size_t>(i)]), RectPlacement::At({0.5f, 1}, {x, y}, ROW_SIZE), 0,
                 art::PanelSprite(ROW_SIZE));
  }
}

void PlaceRegions(SidewaysLayout& layout, const LobbyManager& lobby) {
  for (const engine::Ref<RegionButton>& ref : lobby.regions) {
    const RegionButton* region = ref.Get();
    if (!region) continue;
    // Their anchored positions follow the stones (WorldAnchor).
    PlaceText(layout, region->textName, RectPlacement::At({0, 0}, {0, 0}, REGION_CAPTION_SIZE), REGION_FONT);
    if (engine::Image* lock = region->imageLock.Get()) {
      layout.Place(RectOf(lock->gameObject()), RectPlacement::At({0, 0}, {0, 0}, {LOCK_SIZE, LOCK_SIZE}));
    }
  }
}

// Describes the island to the view and hands it the camera fit that the upright lobby uses too.
void BuildView(engine::Scene& s, const LobbyManager& lobby, CameraWidthFit& fit) {
  auto& view = s.CreateObject("SidewaysView").AddComponent<SidewaysView>();
  view.fit = &fit;
  view.halfSize = LobbySideways::ISLAND_HALF_SIZE;
  // The middle lies 2.7 under the upright camera's target, hence the minus sign.
  view.centre = {0, -LobbySideways::ISLAND_DROP, 0};
  view.leftRoom = LobbySideways::COLUMN;
  for (const engine::Ref<RegionButton>& region : lobby.regions) {
    if (region) view.enlarged.emplace_back(&region->gameObject());
  }
  view.sidewaysScale = LobbySideways::REGION_GROWTH;
}

}  // namespace

void LobbySideways::Build(engine::Scene& s, LobbyManager& lobby, CameraWidthFit& fit, GameObject& captions,
                          GameObject& canvas) {
  BuildView(s, lobby, fit);
  auto& layout = s.CreateObject("ScreenLayout").AddComponent<SidewaysLayout>();
  layout.canvases = {captions.GetComponent<engine::Canvas>(), canvas.GetComponent<engine::Canvas>()};
  layout.Place(*lobby.title, RectPlacement::At(LEFT_MIDDLE, {COLUMN_MIDDLE, TITLE_Y}, TITLE_SIZE));
  PlaceText(layout, lobby.textTitle, RectPlacement::At({0.5f, 0.5f}, {0, 0}, TITLE_SIZE), TITLE_FONT);
  if (RectTransform* line = lobby.line.Get()) {
    // Keeps the offset the line was built with and changes only its size and sprite, so the
    // upright value is not repeated here.
    layout.Place(*line, RectPlacement::At({0.5f, 0}, line->anchoredPosition, LINE_SIZE), 0,
                 art::PanelSprite(LINE_SIZE));
  }
  PlaceText(layout, lobby.textTapToStart, RectPlacement::At(LEFT_MIDDLE, {COLUMN_MIDDLE, PROMPT_Y}, PROMPT_SIZE));
  // Adds half the note's width, 530, to the margin, so that its left end and not its middle keeps
  // the margin.
  PlaceText(layout, lobby.textUnkept,
            RectPlacement::At({0, 0}, {SidewaysLayout::MARGIN + NOTE_SIZE.x / 2, NOTE_Y}, NOTE_SIZE), NOTE_FONT);
  layout.Place(RectOf(*lobby.buttonMenu), RectPlacement::At({0, 1}, {INSET, -INSET}, {CONTROL, CONTROL}));
  layout.Place(RectOf(*lobby.buttonRate), RectPlacement::At({1, 1}, {-INSET, -INSET}, {CONTROL, CONTROL}));
  PlaceMenu(layout, *lobby.menu);
  SidewaysPanel::Place(layout, *lobby.ratePanel);
  if (CodeEntry* entry = lobby.codeEntry.Get()) SidewaysPanel::Place(layout, *entry->panel);
  PlaceRegions(layout, lobby);
  // Upright, the title moves with the screen's aspect, from the place it was built in.
  layout.onApplied = [ref = engine::Ref<LobbyManager>(&lobby)] {
    // The callback holds a Ref, not the reference passed in, because it may be called after the
    // manager is gone.
    if (ref) ref->ReadjustTitlePosition();
  };
}
