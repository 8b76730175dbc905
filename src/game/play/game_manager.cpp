#include "game/play/game_manager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/orientation.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "game/audio/sound_manager.h"
#include "game/diagnostics/gui_debugger.h"
#include "game/level/level_file.h"
#include "input/touch_input.h"

namespace {

// The sound manager lives in the splash scene; a level started on its own plays no sound.
SoundManager* Sound() { return SoundManager::Instance.Get(); }

std::string Id(const engine::GameObject& object) { return std::to_string(object.GetInstanceID()); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void FireTrigger(const engine::Ref<engine::GameObject>& object, const char* trigger) {
  engine::GameObject* o = object.Get();
  if (auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// --- Start-up and modes ---

void GameManager::OnEnable() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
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
  if (levelNum <= 0) levelNum = 1;
  if (!LoadLevelFromFile()) return;
  SwitchToWorldMode();
  plane = engine::Plane({0, 1, 0}, 0);
  interactable = true;
  startTime = engine().clock().time;
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  PopPaths();
  StartRoutine(SetUpTutorialsIfNeeded());
}

void GameManager::SwitchToWorldMode() {
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = nullptr;
  character->StopStaring();
  gameCamera->controlEnabled = true;
  SetActive(guiPathMode, false);
  SetActive(guiWorldMode, true);
}

void GameManager::SwitchToPathMode(Path& path) {
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = &path;
  path.ShowSelector();
  character->StaringAt(&path.gameObject());
  gameCamera->controlEnabled = false;
  SetActive(guiPathMode, true);
  SetActive(guiWorldMode, false);
}

void GameManager::PopPaths() {
  for (engine::GameObject* child : nodeFloatingPaths->Children()) {
    Path* path = child->GetComponent<Path>();
    if (engine::GameObject* model = path ? path->model.Get() : nullptr) model->transform().localScale = glm::vec3(0);
  }
  StartRoutine(PopPathsSequence());
}

engine::Routine GameManager::PopPathsSequence() {
  co_await engine::WaitForSeconds{POP_START_DELAY};
  // The children as they stand now: a piece picked up meanwhile leaves the node mid-walk.
  std::vector<engine::Ref<engine::GameObject>> pieces(nodeFloatingPaths->Children().begin(),
                                                      nodeFloatingPaths->Children().end());
  for (const engine::Ref<engine::GameObject>& piece : pieces) {
    if (!piece || !piece->ActiveSelf()) continue;
    co_await engine::WaitForSeconds{POP_DELAY};
    Path* path = piece ? piece->GetComponent<Path>() : nullptr;
    if (!path) continue;
    path->StartPopping();
    if (SoundManager* sound = Sound()) sound->PlaySoundAppearPath();
  }
}

void GameManager::RemoveSelectedPath() {
  if (Path* selected = selectedPath.Get()) {
    selected->HideSelector();
    selected->Remove();
  }
  selectedPath = nullptr;
  character->StopStaring();
  SwitchToWorldMode();
}

// --- Level loading ---

bool GameManager::LoadLevelFromFile() {
  const LevelFile file = LevelFile::Read(engine().resources(), levelNum);
  std::string problem = file.problem;
  const Data::Level& level = file.level;
  // Every base that will be built must name a template, or the level cannot be played.
  const std::pair<const char*, const Data::Base*> built[] = {
      {"startPoint", &level.startPoint},
      {"endPoint", &level.endPoint},
      {"middlePoint", level.middlePoint.enabled ? &level.middlePoint : nullptr}};
  for (const auto& [key, base] : built) {
    if (problem.empty() && base && !BaseTemplateByName(base->name)) {
      problem = "unknown base template name \"" + base->name + "\" for " + key;
    }
  }
  if (!problem.empty()) {
    engine().log().Error("Cannot play level file " + file.path + ": " + problem);
    engine().LoadScene(SCENE_ON_BAD_LEVEL);
    return false;
  }

  startPoint = CreateBase(level.startPoint);
  character->transform().SetPosition(startPoint->transform().Position());
  endPoint = CreateBase(level.endPoint);
  textLevel->text = "LV. " + std::to_string(level.lv);
  if (level.middlePoint.enabled) CreateBase(level.middlePoint);
  world->transform().SetEulerAngles({0, static_cast<float>(level.rot), 0});
  if (!level.blackList.empty()) {
    for (engine::GameObject* child : nodeFloatingPaths->Children()) {
      if (std::find(level.blackList.begin(), level.blackList.end(), child->name) != level.blackList.end()) {
        child->SetActive(false);
      }
    }
  }
  return true;
}

engine::GameObject* GameManager::CreateBase(const Data::Base& baseData) {
  const engine::Template* base = BaseTemplateByName(baseData.name);
  if (!base) return nullptr;
  const glm::vec3 position(static_cast<float>(BASE_SPACING * baseData.x), 0,
                           static_cast<float>(BASE_SPACING * baseData.y));
  return &gameObject().scene().Instantiate(*base, nodeWorldBases.Get(), position,
                                           engine::Yaw(static_cast<float>(baseData.rot)));
}

const engine::Template* GameManager::BaseTemplateByName(const std::string& name) const {
  const std::string key = LowerCase(name);
  if (key == "base-1") return &templateBase1;
  if (key == "base-2") return &templateBase2;
  if (key == "base-3") return &templateBase3;
  return nullptr;
}

// --- Tutorials ---

engine::Routine GameManager::SetUpTutorialsIfNeeded() {
  if (engine().preferences().GetInt(KEY_TUTORIAL_DONE, 0) == 1) {
    onTutorialSwipe = false;
    onTutorialDrag = false;
    co_return;
  }
  interactable = false;
  onTutorialSwipe = true;
  onTutorialDrag = false;
  co_await engine::WaitForSeconds{TUTORIAL_STEP_DELAY};
  SetActive(tutorialSwipe, true);
  co_await engine::WaitForSeconds{TUTORIAL_STEP_DELAY};
  SetActive(tutorialSwipeImage, true);
  interactable = true;
}

void GameManager::SwitchSwipeTutorialToDrag() {
  onTutorialSwipe = false;
  onTutorialDrag = true;
  SetActive(tutorialPath, true);
  FireTrigger(tutorialSwipe, TRIGGER_SLIDE_OUT);
  SetActive(tutorialDrag, true);
}

void GameManager::FinishDragTutorial() {
  onTutorialDrag = false;
  FireTrigger(tutorialDrag, TRIGGER_SLIDE_OUT);
  engine().preferences().SetInt(KEY_TUTORIAL_DONE, 1);
  engine().preferences().Save();
}

// --- Fingers ---

void GameManager::HandleFingerDown(touch::Finger& finger) {
  if (onTutorialSwipe || isWinning || finger.isOverGui || !interactable || pinching) return;
  engine::RaycastHit hit;
  const bool struck = engine().physics().Raycast(gameObject().scene(), finger.GetRay(engine()), hit);
  Path* piece = struck && hit.object ? hit.object->GetComponent<Path>() : nullptr;
  if (!piece) {
    SwitchToWorldMode();
    return;
  }
  if (piece->floating) piece->Place(nodeWorldPaths.Get(), {0, 0, 0});
  pickUpPathCount += 1;
  SwitchToPathMode(*piece);
  piece->PlayRectEffectShrinkIn();
  if (SoundManager* sound = Sound()) sound->PlaySoundPickUpPath();
}

void GameManager::HandleFingerUpdate(touch::Finger& finger) {
  if (isWinning || finger.isOverGui) return;
  if (guiWorldMode->ActiveSelf() || !guiPathMode->ActiveSelf()) return;
  const engine::Ray ray = finger.GetRay(engine());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return;
  if (Path* selected = selectedPath.Get()) selected->Move(ray.GetPoint(enter));
}

void GameManager::HandleFingerUp(touch::Finger& finger) {
  if (isWinning || finger.isOverGui) return;
  if (!guiPathMode->ActiveSelf()) return;
  if (onTutorialDrag) FinishDragTutorial();
  if (Path* selected = selectedPath.Get()) {
    selected->SnapPosition();
    selected->PlayRectEffectFloatUp();
  }
  if (SoundManager* sound = Sound()) sound->PlaySoundPlacePath();
  StartRoutine(CheckIfWinDelayed());
}

void GameManager::HandleFingerSwipe(glm::vec2 delta) {
  if (!interactable) return;
  if (delta.x > 0) {
    RotateWorldLeft();
  } else {
    RotateWorldRight();
  }
}

void GameManager::LateUpdate() { PinchStep(); }

void GameManager::PinchStep() {
  touch::TouchInput* input = touch::TouchInput::Find(engine());
  if (!input) return;
  const std::vector<touch::Finger*> fingers = input->GetFingers(true, true);
  const auto distance = [&] { return input->GetScaledDistance(fingers, touch::TouchInput::GetScreenCenter(fingers)); };
  if (pinching) {
    if (fingers.size() == 2) {
      const float d = distance();
      gameCamera->Zoom((d - lastPinchingDistance) * engine().clock().deltaTime);
      lastPinchingDistance = d;
    } else {
      pinching = false;
    }
  }
  if (!pinching && fingers.size() == 2) {
    pinching = true;
    lastPinchingDistance = distance();
  }
}

// --- Turns ---

void GameManager::RotateWorldLeft() {
  StartRoutine(RoateWorldLeftSequnce());
  StartRoutine(BlinkSymbols());
}

void GameManager::RotateWorldRight() {
  StartRoutine(RoateWorldRightSequnce());
  StartRoutine(BlinkSymbols());
}

void GameManager::RotatePathLeft() { StartRoutine(RotatePathLeftSequnce()); }
void GameManager::RotatePathRight() { StartRoutine(RotatePathRightSequnce()); }

engine::Routine GameManager::RoateWorldLeftSequnce() { return RotateWorldSequence(-1); }
engine::Routine GameManager::RoateWorldRightSequnce() { return RotateWorldSequence(1); }

// Linear in time: the board takes WORLD_ROT_TIME whatever the frame rate, and ends exactly a
// quarter turn on.
engine::Routine GameManager::RotateWorldSequence(float direction) {
  if (!interactable) co_return;
  interactable = false;
  if (SoundManager* sound = Sound()) sound->PlaySoundRotateWorld();
  rotateWorldCount += 1;
  engine::Transform& board = world->transform();
  const glm::vec3 start = board.EulerAngles();
  const glm::vec3 end(start.x, start.y + direction * QUARTER_TURN, start.z);
  float currentTime = engine().clock().time;
  const float endTime = currentTime + WORLD_ROT_TIME;
  while (currentTime < endTime) {
    currentTime = engine().clock().time;
    const float angle = (1 - (endTime - currentTime) / WORLD_ROT_TIME) * QUARTER_TURN;
    // Rounding can bring the angle to the full turn a hair before the end time.
    if (angle >= QUARTER_TURN) break;
    board.SetEulerAngles({start.x, start.y + direction * angle, start.z});
    co_await engine::WaitForSeconds{ANIM_DELAY};
  }
  board.SetEulerAngles(end);
  interactable = true;
  if (onTutorialSwipe) SwitchSwipeTutorialToDrag();
}

// Each loop tests the time stored by its previous pass and reads the clock afresh, so the rise
// may end a little above SYMBOL_BLINK_ALPHA and the fall keeps its last small positive value.
engine::Routine GameManager::BlinkSymbols() {
  const float duration = WORLD_ROT_TIME;
  float currentTime = engine().clock().time;
  float endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = engine().clock().time;
    const float alpha = (1 - (endTime - currentTime) / duration) * SYMBOL_BLINK_ALPHA;
    if (alpha < SYMBOL_ALPHA_LIMIT) SetSymbolsAlpha(alpha);
    co_await engine::WaitForSeconds{ANIM_DELAY};
  }
  currentTime = engine().clock().time;
  endTime = currentTime + duration;
  while (currentTime < endTime) {
    currentTime = engine().clock().time;
    const float alpha = (endTime - currentTime) / duration * SYMBOL_BLINK_ALPHA;
    if (alpha > 0) SetSymbolsAlpha(alpha);
    co_await engine::WaitForSeconds{ANIM_DELAY};
  }
}

void GameManager::SetSymbolsAlpha(float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& symbol : symbols) {
    if (engine::SpriteRenderer* sprite = symbol.Get()) sprite->color = sprite->color.WithAlpha(alpha);
  }
}

engine::Routine GameManager::RotatePathLeftSequnce() { return RotatePathSequence(-PATH_STEP_ANGLE); }
engine::Routine GameManager::RotatePathRightSequnce() { return RotatePathSequence(PATH_STEP_ANGLE); }

// Nine steps of ten degrees; the selected piece is read afresh at every step.
engine::Routine GameManager::RotatePathSequence(float stepDegrees) {
  if (!interactable) co_return;
  interactable = false;
  if (SoundManager* sound = Sound()) sound->PlaySoundRotatePath();
  rotatePathCount += 1;
  if (Path* selected = selectedPath.Get()) selected->PlayRectEffectFloatUp();
  float turned = 0;
  do {
    if (Path* selected = selectedPath.Get()) selected->Rotate(stepDegrees);
    turned += PATH_STEP_ANGLE;
    co_await engine::WaitForSeconds{PATH_STEP_DELAY};
  } while (turned < QUARTER_TURN);
  interactable = true;
  CheckIfWin();
}

// --- Win check ---

engine::Routine GameManager::CheckIfWinDelayed() {
  co_await engine::WaitForSeconds{CHECK_DELAY};
  CheckIfWin();
}

// A depth-first walk over the objects that own touching connectors, from the start base until
// the end base is popped. An object may be pushed many times but is expanded once.
void GameManager::CheckIfWin() {
  GuiDebugger::Write("Enter CheckIfWin Method");
  if (isWinning) return;
  std::vector<engine::Ref<engine::GameObject>> stack;
  std::vector<const engine::GameObject*> labeled;
  if (engine::GameObject* start = startPoint.Get()) {
    stack.emplace_back(start);
    GuiDebugger::Write("Push Start point Stack : " + Id(*start));
    GuiDebugger::Write("Push Start point to stack. Count = " + std::to_string(stack.size()));
  }
  while (!stack.empty()) {
    engine::GameObject* current = stack.back().Get();
    stack.pop_back();
    if (!current) continue;
    GuiDebugger::Write("Pop Stack : " + Id(*current));
    if (std::find(labeled.begin(), labeled.end(), current) != labeled.end()) {
      GuiDebugger::Write("Object already is already labeled. Skip");
      continue;
    }
    labeled.push_back(current);
    GuiDebugger::Write("Label this object : " + Id(*current));
    if (current == endPoint.Get()) {
      GuiDebugger::Write("Current Object == EndPoint. Done.");
      OnLevelSolved();
      return;
    }
    GuiDebugger::Write("Object is not end point : " + Id(*current));
    GuiDebugger::Write("---------------");
    GuiDebugger::Write("Adding all connected objects to stack");
    const std::vector<Connector*> connectors = GetConnectors(*current);
    GuiDebugger::Write("Current object has " + std::to_string(connectors.size()) + "connectors");
    for (const Connector* connector : connectors) {
      if (const engine::GameObject* owner = connector->owner.Get()) GuiDebugger::Write(">>>> " + Id(*owner));
    }
    GuiDebugger::Write("Start looping through connectors");
    for (const Connector* k : connectors) {
      if (k->connectedTo.empty()) {
        GuiDebugger::Write("This connector has no connection");
        continue;
      }
      GuiDebugger::Write("This connector connected to something else.");
      GuiDebugger::Write(":::: " + std::to_string(k->connectedTo.size()) + "::::");
      for (const engine::Ref<Connector>& entry : k->connectedTo) {
        const Connector* c = entry.Get();
        engine::GameObject* owner = c ? c->owner.Get() : nullptr;
        if (!owner) continue;
        GuiDebugger::Write("Accessing connector(c): " + c->ToString());
        GuiDebugger::Write("Accessing connector(c)'s owner: " + owner->ToString());
        GuiDebugger::Write("Pusing to the stack" + Id(*owner));
        stack.emplace_back(owner);
        GuiDebugger::Write("Adding Object : " + Id(*owner));
      }
      GuiDebugger::Write("Reaching after loop");
    }
  }
}

std::vector<Connector*> GameManager::GetConnectors(engine::GameObject& go) const {
  return go.GetComponentsInChildren<Connector>();
}

void GameManager::OnLevelSolved() {}
