/*
 * Runs the level workshop: taps and buttons edit the model, and the screen is rebuilt from its
 * draft. An edit that changes something goes through Changed, which stores the draft, redraws and
 * starts a new search for a verdict. Update advances that search a step per frame, and only a
 * finished search without a problem lets the draft be played or shared. Levels played, shared or
 * picked from the list go through PlayerLevels, and scene changes go through Leave, which acts
 * once.
 */
#include "game/workshop/workshop_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/geometry.h"
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/clipboard.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/ui/pointer_input.h"
#include "engine/view/camera.h"
#include "game/art/palette.h"
#include "game/board/level_solver.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/panel_switch.h"
#include "game/level/level_code.h"
#include "game/play/made_level.h"
#include "game/workshop/player_levels.h"

namespace {

constexpr const char* SHAPE_NAMES[LevelLayout::SHAPES] = {"Straight", "Corner", "Tee", "Cross"};
constexpr engine::Color CHOSEN = art::Palette::SELECTOR_GOLD;
constexpr engine::Color UNCHOSEN = art::Palette::SELECTOR;

// Board-local ground point to a ring cell: column and row from -1 to 4, the board's cells 0 to 3.
glm::ivec2 GridCell(glm::vec3 local) {
  // The board spans -6 to 6 in cells of 3. Rounding down matters left of it: -6.5 gives -0.17 and
  // so -1, where a plain cast would give 0, a cell on the board.
  const auto index = [](float v) { return static_cast<int>(std::floor((v + 6) / 3)); };
  return {index(local.x), index(local.z)};
}

// The pad whose ring cell this is: next to an edge cell of the board, off its corners.
std::optional<RingPad> PadAt(glm::ivec2 cell) {
  const auto inside = [](int v) { return v >= 0 && v < RingPad::PER_EDGE; };
  // Sides 0 and 2 lie below and above the rows and count pads by column; sides 1 and 3 lie beside
  // the columns and count by row. A corner such as (-1, -1) matches none of them.
  if (cell.y == -1 && inside(cell.x)) return RingPad{0, cell.x};
  if (cell.x == -1 && inside(cell.y)) return RingPad{1, cell.y};
  if (cell.y == RingPad::PER_EDGE && inside(cell.x)) return RingPad{2, cell.x};
  if (cell.x == RingPad::PER_EDGE && inside(cell.y)) return RingPad{3, cell.y};
  return std::nullopt;
}

std::string Score(int tenths) {
  // The score comes as whole tenths: 37 becomes "3.7".
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, std::abs(tenths % 10));
  return text;
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

void WorkshopController::Start() {
  const std::string slot = engine().preferences().GetString(KEY_DRAFT);
  // A slot that does not parse leaves the model as it was built. A restored draft starts with no
  // undo steps, and showing it here neither plays the button sound nor writes the store again.
  if (std::optional<LevelLayout> draft = EditModel::FromText(slot)) model = EditModel(*draft);
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  Refresh();
  StartVerdict();
}

void WorkshopController::Update() {
  // Stepping once a frame spreads the search out. The Done test keeps a finished search from being
  // stepped again, and the verdict is written once, when Step reports true.
  if (search && !search->Done() && search->Step()) ShowVerdict();
  if (leaving) return;
  if (engine().input().BackThisFrame()) BackButtonClicked();
  // An open panel keeps taps from reaching the board behind it.
  if (PanelSwitch::IsShown(sharePanel) || PanelSwitch::IsShown(levelsPanel)) return;
  for (const engine::Touch& touch : engine().input().Touches()) {
    // Only the start of a touch counts, so a held finger does not toggle a rock again on every
    // frame.
    if (touch.phase == engine::TouchPhase::Began && !engine().input().IsOverUI(touch.fingerId)) Tap(touch.position);
  }
}

void WorkshopController::Tap(glm::vec2 screenPoint) {
  const engine::Camera* camera = engine::Camera::Main(gameObject().scene());
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint, engine().screen());
  float enter = 0;
  // The ground is the plane y = 0; a ray that does not meet it edits nothing.
  if (!engine::Plane({0, 1, 0}, 0).Raycast(ray, enter)) return;
  // Going into the world object's local space undoes the board's yaw, so a tap finds the same cell
  // of the layout however the board is turned.
  const glm::ivec2 cell = GridCell(world->transform().InverseTransformPoint(ray.origin + ray.direction * enter));
  bool changed = false;
  if (const std::optional<RingPad> pad = PadAt(cell)) {
    changed = model.PlaceBase(role, *pad);
  } else {
    // Corners and points farther out arrive here too; ToggleRock refuses cells off the board and
    // returns false.
    changed = model.ToggleRock(cell.x, cell.y);
  }
  if (changed) Changed();
}

// Runs after every successful change of the draft, undo included. StartVerdict must follow each
// one, since Playable takes the current search to be about the current draft.
void WorkshopController::Changed() {
  engine().preferences().SetString(KEY_DRAFT, EditModel::Text(model.Draft()));
  engine().preferences().Save();
  FrontSound::Play(&SoundManager::PlaySoundButton);
  Refresh();
  StartVerdict();
}

// Rebuilds the whole view from the draft: the old bases and rocks are destroyed and new copies
// made, so nothing has to be tracked between edits.
void WorkshopController::Refresh() {
  const LevelLayout& draft = model.Draft();
  world->transform().localRotation = engine::Yaw(90.0f * static_cast<float>(draft.yawTurns));
  engine::Scene& scene = gameObject().scene();
  for (engine::GameObject* child : bases->Children()) scene.Destroy(*child);
  for (engine::GameObject* child : rocks->Children()) scene.Destroy(*child);
  // The order start, end, middle is that of Role and of templateBase and roleButtons, which share
  // the index.
  const std::optional<RingPad> pads[3] = {draft.start, draft.end, draft.middle};
  for (int i = 0; i < 3; ++i) {
    if (!pads[i]) continue;
    const Data::Base base = pads[i]->Base("");
    engine::GameObject& copy = scene.Instantiate(templateBase[i], bases.Get());
    // The base's position counts cells, and a cell is 3 units wide.
    copy.transform().localPosition = {3.0f * static_cast<float>(base.x), 0, 3.0f * static_cast<float>(base.y)};
    copy.transform().localRotation = engine::Yaw(static_cast<float>(base.rot));
  }
  for (int cell = 0; cell < LevelLayout::CELLS; ++cell) {
    if (!(draft.rocks & (1u << cell))) continue;
    engine::GameObject& rock = scene.Instantiate(templateRock, rocks.Get());
    // Reverses the bit order of ToggleRock: bit 9 is column 9 % 4 = 1, row 9 / 4 = 2.
    rock.transform().localPosition = LevelSolver::CentreOf({cell % RingPad::PER_EDGE, cell / RingPad::PER_EDGE});
  }
  for (int i = 0; i < 3; ++i) {
    // A role button without an image is skipped.
    if (engine::Image* image = roleButtons[i].Get()) image->color = i == static_cast<int>(role) ? CHOSEN : UNCHOSEN;
  }
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) {
    shapeCaptions[shape]->text = std::string(SHAPE_NAMES[shape]) + " " + std::to_string(draft.offered[shape]) + "/" +
                                 std::to_string(LevelLayout::Copies(shape));
  }
  buttonUndo->interactable = model.CanUndo();
}

void WorkshopController::StartVerdict() {
  const std::optional<Data::Level> record = model.Draft().Record();
  if (!record) {
    // Dropping the search also makes Playable return nothing, so an unfinished draft cannot be
    // played on the strength of an earlier verdict.
    search.reset();
    textVerdict->text = "Put the start and the end base on the ring.";
    return;
  }
  // Replaces any search still running, whose result would describe the draft before this change.
  search = std::make_unique<VerdictSearch>(*record);
  textVerdict->text = "Looking for roads...";
}

void WorkshopController::ShowVerdict() {
  const LevelDifficulty::Verdict& verdict = search->Result();
  if (verdict.problem) {
    textVerdict->text = verdict.problem->Text();
    return;
  }
  const Difficulty& d = verdict.difficulty;
  textVerdict->text = "Solvable: " + Plural(d.fewestPieces, "piece", "pieces") + " at the fewest, " +
                      Plural(d.solutions, "solution", "solutions") + ",\n" + Plural(d.decoys, "decoy", "decoys") +
                      ", score " + Score(d.Tenths()) + ".";
}

std::optional<Data::Level> WorkshopController::Playable() const {
  // No search, one still under way and one that found a problem all count as not playable, so Play
  // and Share do nothing until the verdict is good.
  if (!search || !search->Done() || search->Result().problem) return std::nullopt;
  return model.Draft().Record();
}

void WorkshopController::SelectRole(EditModel::Role chosen) {
  // The role only decides which base the next tap on the ring places. The draft is untouched, so
  // nothing is stored and the search goes on.
  role = chosen;
  FrontSound::Play(&SoundManager::PlaySoundButton);
  Refresh();
}

void WorkshopController::ShapeButtonClicked(int shape) {
  if (model.CycleCount(shape)) Changed();
}

void WorkshopController::TurnBoard(int quarterTurns) {
  if (model.TurnWorld(quarterTurns)) Changed();
}

void WorkshopController::UndoButtonClicked() {
  if (!model.Undo()) return;
  // The restored draft is stored and searched like a new one.
  Changed();
}

void WorkshopController::PlayButtonClicked() {
  const std::optional<Data::Level> record = Playable();
  // Tested before anything is written, so a second click during the fade cannot swap the level
  // being loaded.
  if (!record || leaving) return;
  const std::string code = *LevelCode::Encode(*record);
  PlayerLevels(engine().preferences()).Use(code);
  // SCENE is the way back, so the level leads to the workshop again.
  MadeLevel::current = MadeLevel{*record, code, SCENE};
  Leave(LEVEL_SCENE);
}

void WorkshopController::ShareButtonClicked() {
  const std::optional<Data::Level> record = Playable();
  if (!record) return;
  const std::string code = *LevelCode::Encode(*record);
  // Sharing counts as a use and makes this the newest of the player's levels.
  PlayerLevels(engine().preferences()).Use(code);
  // A link needs the page's address, so only the web shares one.
  const std::string base = engine().settings().Get(SHARE_URL_KEY, "");
  // With an address set, the clipboard gets the link; the panel shows the bare code either way.
  const std::string sent = base.empty() ? code : base + LINK_MARK + code;
  const bool copied = engine().clipboard().Copy(sent);
  // A failed copy comes first, because the code on the panel is then the only way to pass the
  // level on.
  const char* told = !copied ? "Write it down to send it on." : base.empty() ? "Copied: send it on." : "Its link is copied: send it on.";
  textShare->text = code + "\n" + told;
  PanelSwitch::Set(sharePanel, true);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void WorkshopController::CloseShareClicked() {
  PanelSwitch::Set(sharePanel, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void WorkshopController::LevelsButtonClicked() {
  page = 0;
  RefreshList();
  PanelSwitch::Set(levelsPanel, true);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void WorkshopController::CloseLevelsClicked() {
  PanelSwitch::Set(levelsPanel, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void WorkshopController::TurnPage(int pages) {
  // May step outside the pages; RefreshList brings it back into range.
  page += pages;
  FrontSound::Play(&SoundManager::PlaySoundButton);
  RefreshList();
}

void WorkshopController::RefreshList() {
  listed.clear();
  for (const PlayerLevels::Entry& entry : PlayerLevels(engine().preferences()).List()) listed.push_back(entry.code);
  // A delete may empty the last page: the one before it is shown then.
  const int pages = std::max(1, (static_cast<int>(listed.size()) + LIST_ROWS - 1) / LIST_ROWS);
  // An empty list still has one page, so the upper bound is never below 0.
  page = std::clamp(page, 0, pages - 1);
  for (int row = 0; row < LIST_ROWS; ++row) {
    const std::string code = ListedCode(row);
    // Rows past the end of the list have no code and are hidden.
    PanelSwitch::Set(levelRows[row], !code.empty());
    levelCodes[row]->text = code;
  }
  buttonPreviousPage->interactable = page > 0;
  buttonNextPage->interactable = page < pages - 1;
  textPage->text = std::to_string(page + 1) + " / " + std::to_string(pages);
}

// Turns a row of the shown page into its code, or an empty string when the row holds none, which
// the callers take as nothing to act on.
std::string WorkshopController::ListedCode(int row) const {
  const int index = page * LIST_ROWS + row;
  return row >= 0 && row < LIST_ROWS && index < static_cast<int>(listed.size()) ? listed[index] : std::string();
}

void WorkshopController::PlayListed(int row) {
  const std::string code = ListedCode(row);
  LevelCode::Decoded decoded = LevelCode::Decode(code);
  // `leaving` is tested here as well as in Leave, since the lines below would already have
  // replaced the level to play.
  if (code.empty() || !decoded.problem.empty() || leaving) return;
  PlayerLevels(engine().preferences()).Use(code);
  MadeLevel::current = MadeLevel{decoded.level, code, SCENE};
  Leave(LEVEL_SCENE);
}

void WorkshopController::EditListed(int row) {
  const LevelCode::Decoded decoded = LevelCode::Decode(ListedCode(row));
  const std::optional<LevelLayout> layout = LevelLayout::Of(decoded.level);
  // A level that does not decode, or that has no layout, leaves the panel open and the draft
  // alone.
  if (!decoded.problem.empty() || !layout) return;
  PanelSwitch::Set(levelsPanel, false);
  // Undo brings back the draft this replaces. A level equal to the draft only closes the panel.
  if (model.Replace(*layout)) Changed();
}

void WorkshopController::DeleteListed(int row) {
  const std::string code = ListedCode(row);
  if (code.empty()) return;
  PlayerLevels(engine().preferences()).Remove(code);
  FrontSound::Play(&SoundManager::PlaySoundButton);
  // Reads the store again, so the rows below move up and the page count follows.
  RefreshList();
}

void WorkshopController::BackButtonClicked() {
  // Back closes one thing at a time: the share panel, then the list, and only with both shut does
  // it leave for the lobby.
  if (PanelSwitch::IsShown(sharePanel)) {
    CloseShareClicked();
  } else if (PanelSwitch::IsShown(levelsPanel)) {
    CloseLevelsClicked();
  } else {
    Leave(LOBBY_SCENE);
  }
}

void WorkshopController::Leave(std::string scene) {
  if (leaving) return;
  // Set before the fade begins, so further calls return above and Update stops taking input while
  // the screen fades.
  leaving = true;
  StartRoutine(LeaveSequence(std::move(scene)));
}

// Takes the name by value because the routine outlives the call that starts it and needs the name
// after the fade.
engine::Routine WorkshopController::LeaveSequence(std::string scene) {
  FrontSound::Play(&SoundManager::PlaySoundMagic1);
  // The scene is loaded only once the fade has covered the screen.
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(scene);
}
