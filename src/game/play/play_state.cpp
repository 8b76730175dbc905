#include "game/play/play_state.h"

#include "engine/scene/game_object.h"
#include "game/board/character.h"
#include "game/board/path.h"
#include "game/play/game_camera.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PlayState::SwitchToWorldMode() {
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = nullptr;
  character->StopStaring();
  gameCamera->controlEnabled = true;
  SetActive(guiPathMode, false);
  SetActive(guiWorldMode, true);
}

void PlayState::SwitchToPathMode(Path& path) {
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = &path;
  path.ShowSelector();
  character->StaringAt(&path.gameObject());
  gameCamera->controlEnabled = false;
  SetActive(guiPathMode, true);
  SetActive(guiWorldMode, false);
}
