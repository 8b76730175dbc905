/*
 * Switches between the two modes, changing the selection, the piece's selector, the character's
 * stare, the camera control and the two panels together so that they agree.
 */
#include "game/play/play_state.h"

#include "engine/scene/set_active.h"
#include "game/board/board_rocks.h"
#include "game/board/character.h"
#include "game/board/path.h"
#include "game/play/game_camera.h"

void PlayState::SwitchToWorldMode() {
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = nullptr;
  character->StopStaring();
  gameCamera->controlEnabled = true;
  engine::SetActive(guiPathMode, false);
  engine::SetActive(guiWorldMode, true);
}

void PlayState::SwitchToPathMode(Path& path) {
  // Selection can pass straight from one piece to another, so the old selector is hidden before
  // its reference is overwritten.
  if (Path* selected = selectedPath.Get()) selected->HideSelector();
  selectedPath = &path;
  path.ShowSelector();
  character->StaringAt(&path.gameObject());
  gameCamera->controlEnabled = false;
  engine::SetActive(guiPathMode, true);
  engine::SetActive(guiWorldMode, false);
}

glm::vec3 PlayState::LandingPoint() const {
  if (const BoardRocks* rocks = boardRocks.Get()) return rocks->LandingPoint();
  return {0, 0, 0};  // snaps to the landing cell
}
