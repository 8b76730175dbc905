/*
 * Turns one back press into a single action by trying the choices in order and stopping at the
 * first that applies, with the pause button last.
 */
#include "game/play/level_back.h"

#include "engine/engine.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_system.h"
#include "game/play/game_manager.h"

void LevelBack::Update() {
  if (!engine().input().BackThisFrame()) return;
  engine::UiSystem& ui = engine().ui();
  if (ui.Click(nextLevelButton)) return;
  GameManager* manager = gameManager.Get();
  if (manager && manager->IsWinning()) {
    manager->SkipToWinPanel();
    return;
  }
  if (manager && manager->SetDownSelectedPiece(true)) return;
  ui.Click(pauseButton);
}
