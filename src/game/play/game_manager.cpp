/*
 * Gives the level scene's operations their names and starts the routines that follow them, while
 * static units that take this controller as their PlayState do most of the work. Start builds the
 * level, opens input and lets the pieces pop in; finger events arrive through the handlers added
 * in OnEnable. A drop, by finger or by keyboard, starts a delayed win check, while a piece turn
 * carries the check along as a callback. A check that finds the road goes on through OnLevelSolved
 * to the celebration and the win panel.
 */
#include "game/play/game_manager.h"

#include "engine/engine.h"
#include "engine/scene/set_active.h"
#include "game/audio/sound_manager.h"
#include "game/board/character.h"
#include "game/board/connector_walk.h"
#include "game/board/path.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/effects/fader.h"
#include "game/play/finger_gestures.h"
#include "game/play/game_camera.h"
#include "game/play/keyboard_pieces.h"
#include "game/play/level_loading.h"
#include "game/play/pinch_zoom.h"
#include "game/play/tutorial_flow.h"
#include "game/play/turn_sequences.h"
#include "game/play/win_flow.h"
#include "input/touch_input.h"

// --- Start-up, pieces and restart (the mode switches are PlayState's) ---

void GameManager::OnEnable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  // With no touch input in the engine the tokens stay as they were and no finger event reaches
  // this controller.
  if (!input) return;
  // The handlers hold a bare `this`, so each token is kept for OnDisable: a handler left in the
  // list could be called on a controller that is gone.
  fingerDownToken = input->onFingerDown.Add([this](touch::Finger& f) { HandleFingerDown(f); });
  fingerUpToken = input->onFingerUp.Add([this](touch::Finger& f) { HandleFingerUp(f); });
  fingerUpdateToken = input->onFingerUpdate.Add([this](touch::Finger& f) { HandleFingerUpdate(f); });
}

void GameManager::OnDisable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
  input->onFingerDown.Remove(fingerDownToken);
  input->onFingerUp.Remove(fingerUpToken);
  input->onFingerUpdate.Remove(fingerUpdateToken);
}

void GameManager::Start() {
  // A scene started with no level chosen (levelNum 0 or below) plays level 1; with madeLevel set
  // the number is left as it is.
  if (!madeLevel && levelNum <= 0) levelNum = 1;
  // Nothing below may run for a level that was not built, so no piece pops and no tutorial starts
  // on it.
  if (!LoadLevelFromFile()) return;
  SwitchToWorldMode();
  // The ground, y = 0 with its normal up: FingerGestures::Update meets the finger's ray with this
  // plane to find where a dragged piece goes.
  plane = engine::Plane({0, 1, 0}, 0);
  interactable = true;
  startTime = engine().clock().time;
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  PopPaths();
  StartRoutine(SetUpTutorialsIfNeeded());
}

// Shrinks the offered pieces' models to nothing within this call, before the routine's first wait,
// so none stands at full size ahead of its turn to pop. Only the model is scaled, not the piece's
// own object; a child without a Path or a model is passed over.
void GameManager::PopPaths() {
  for (engine::GameObject* child : nodeFloatingPaths->Children()) {
    Path* path = child->GetComponent<Path>();
    if (engine::GameObject* model = path ? path->model.Get() : nullptr) model->transform().localScale = glm::vec3(0);
  }
  StartRoutine(PopPathsSequence());
}

engine::Routine GameManager::PopPathsSequence() {
  // The offered pieces as they stand at the start: every one of them pops in, wherever it is then.
  std::vector<engine::Ref<engine::GameObject>> pieces(nodeFloatingPaths->Children().begin(),
                                                      nodeFloatingPaths->Children().end());
  co_await engine::WaitForSeconds{POP_START_DELAY};
  for (const engine::Ref<engine::GameObject>& piece : pieces) {
    // A piece that is gone or inactive is skipped before the wait, so it leaves no gap in the
    // rhythm. With three pieces present the pops come about 0.7, 0.9 and 1.1 seconds after the
    // start.
    if (!piece || !piece->ActiveSelf()) continue;
    co_await engine::WaitForSeconds{POP_DELAY};
    // The reference is tested again because the piece may have gone during the wait just made.
    Path* path = piece ? piece->GetComponent<Path>() : nullptr;
    if (!path) continue;
    path->StartPopping();
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundAppearPath();
  }
}

// Works with nothing selected too: the piece's own steps are then skipped, but the character still
// stops staring and the scene still returns to world mode.
void GameManager::RemoveSelectedPath() {
  if (Path* selected = selectedPath.Get()) {
    selected->HideSelector();
    selected->Remove();
  }
  selectedPath = nullptr;
  character->StopStaring();
  SwitchToWorldMode();
}

void GameManager::RestartLevel() {
  if (isWinning || isGoingToNextLevel || isRestarting) return;
  // Set before the routine starts, so a second press during the fade returns at the guard above
  // and the scene is loaded only once.
  isRestarting = true;
  interactable = false;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySoundButton();
  StartRoutine(RestartSequence());
}

// A fresh load of the level scene: nothing of the played level survives but levelNum.
engine::Routine GameManager::RestartSequence() {
  // The load waits for the fade to end, so the change of scene happens behind the cover.
  co_await engine::WaitFor(fader->StartFadeIn(RESTART_FADE_SPEED));
  engine().LoadScene(engine().ActiveSceneName());
}

// --- Level loading, tutorial, fingers, pinch and turns: see their units ---

bool GameManager::LoadLevelFromFile() { return LevelLoading::Build(*this); }
engine::GameObject* GameManager::CreateBase(const Data::Base& baseData) {
  return LevelLoading::CreateBase(*this, baseData);
}
const engine::Template* GameManager::BaseTemplateByName(const std::string& name) const {
  return LevelLoading::TemplateByName(*this, name);
}

engine::Routine GameManager::SetUpTutorialsIfNeeded() { return TutorialFlow::SetUp(*this); }

void GameManager::HandleFingerDown(touch::Finger& finger) { FingerGestures::Down(*this, finger); }
void GameManager::HandleFingerUpdate(touch::Finger& finger) { FingerGestures::Update(*this, finger); }
void GameManager::HandleFingerUp(touch::Finger& finger) {
  if (FingerGestures::Up(*this, finger)) StartRoutine(CheckIfWinDelayed());
}

void GameManager::SelectNextPiece(int step) {
  if (FingerGestures::PressRefused(*this)) return;
  // When Next finds no piece, Press is not reached: nothing is counted, no sound plays and the
  // selection stays.
  if (Path* next = KeyboardPieces::Next(*this, step)) FingerGestures::Press(*this, *next);
}

void GameManager::MoveSelectedPiece(glm::vec2 screenDirection) {
  if (!FingerGestures::PressRefused(*this)) KeyboardPieces::Move(*this, screenDirection);
}

bool GameManager::SetDownSelectedPiece(bool deselect) {
  if (!FingerGestures::SetDown(*this)) return false;
  StartRoutine(CheckIfWinDelayed());
  // Must come after SetDown, which refuses unless the path-mode interface is active: switching
  // first would leave the piece unsnapped and the win unchecked.
  if (deselect) SwitchToWorldMode();
  return true;
}

void GameManager::HandleFingerSwipe(glm::vec2 delta) {
  if (!interactable) return;
  // Only the sign of delta.x matters, not the length of the swipe: {300, 0} and {5, 0} both turn
  // left, {-300, 0} turns right, and an x of exactly 0 goes right as well.
  if (delta.x > 0) {
    RotateWorldLeft();
  } else {
    RotateWorldRight();
  }
}

void GameManager::LateUpdate() { PinchStep(); }
void GameManager::PinchStep() { PinchZoom::Step(*this); }

void GameManager::RotateWorldLeft() {
  // Two routines side by side: the turn runs to its first wait before the blink starts, and
  // neither waits for the other to end.
  StartRoutine(RoateWorldLeftSequnce());
  StartRoutine(BlinkSymbols());
}

void GameManager::RotateWorldRight() {
  StartRoutine(RoateWorldRightSequnce());
  StartRoutine(BlinkSymbols());
}

void GameManager::RotatePathLeft() { StartRoutine(RotatePathLeftSequnce()); }
void GameManager::RotatePathRight() { StartRoutine(RotatePathRightSequnce()); }

engine::Routine GameManager::RoateWorldLeftSequnce() { return TurnSequences::World(*this, -1); }
engine::Routine GameManager::RoateWorldRightSequnce() { return TurnSequences::World(*this, 1); }
engine::Routine GameManager::BlinkSymbols() { return TurnSequences::Blink(*this); }
// The turn's routine is this component's, so it never outlives `this`.
engine::Routine GameManager::RotatePathLeftSequnce() {
  // The left turn is the same step with its sign reversed. The check goes in as a callback, so
  // TurnSequences settles when it runs, without the CHECK_DELAY that follows a drop.
  return TurnSequences::Piece(*this, -TurnSequences::PATH_STEP_ANGLE, [this] { CheckIfWin(); });
}
engine::Routine GameManager::RotatePathRightSequnce() {
  return TurnSequences::Piece(*this, TurnSequences::PATH_STEP_ANGLE, [this] { CheckIfWin(); });
}

// --- Win check ---

engine::Routine GameManager::CheckIfWinDelayed() {
  // Several of these can be waiting at once, after drops in quick succession; each makes its own
  // check when its time is up.
  co_await engine::WaitForSeconds{CHECK_DELAY};
  CheckIfWin();
}

void GameManager::CheckIfWin() {
  GuiDebugger::Write("Enter CheckIfWin Method");
  // Ends any check that comes due after the win, so the celebration is not started a second time.
  if (isWinning) return;
  engine::GameObject* start = startPoint.Get();
  if (start && ConnectorWalk::Reaches(*start, endPoint.Get(), GuiDebugger::Write)) OnLevelSolved();
}

std::vector<Connector*> GameManager::GetConnectors(engine::GameObject& go) const {
  return ConnectorWalk::ConnectorsOf(go);
}

// --- Win flow and the ways out: see WinFlow ---

void GameManager::OnLevelSolved() {
  WinFlow::Succeed(*this);
  PlayWinningAnimation();
}

void GameManager::PlayWinningAnimation() {
  WinFlow::PlayWinningAnimation(*this);
  StartRoutine(WinningAnimationSequence());
}

void GameManager::SkipToWinPanel() {
  if (isWinning) ShowGuiWin();
}

void GameManager::ShowGuiWin() {
  engine::SetActive(guiWin, true);
}

// The theme keeps the callback: once this controller is gone it finds nothing to show.
engine::Routine GameManager::WinningAnimationSequence() {
  const engine::Ref<GameManager> self = this;
  return WinFlow::WinningAnimationSequence(*this, [self] {
    if (GameManager* manager = self.Get()) manager->ShowGuiWin();
  });
}

void GameManager::NextLevel() {
  // Only a yes from RaiseProgress starts the way out; otherwise the press does nothing more.
  if (WinFlow::RaiseProgress(*this)) StartRoutine(NextLevelSequence());
}
void GameManager::ButtonPausePressed() { StartRoutine(LobbySequence()); }
engine::Routine GameManager::NextLevelSequence() { return WinFlow::Leave(*this, WinFlow::SCENE_LEVEL_SELECTOR); }
engine::Routine GameManager::LobbySequence() { return WinFlow::Leave(*this, WinFlow::SCENE_LOBBY); }
