#include "game/play/level_keys.h"

#include "engine/engine.h"
#include "engine/ui/key_input.h"
#include "engine/ui/ui_system.h"
#include "game/play/game_manager.h"
#include "game/play/keyboard_pieces.h"

void LevelKeys::Update() {
  GameManager* manager = gameManager.Get();
  if (!manager) return;
  for (const engine::KeyPress& press : engine().keys().Presses()) Press(*manager, press);
}

void LevelKeys::Press(GameManager& manager, engine::KeyPress press) {
  using engine::Key;
  engine::UiSystem& ui = engine().ui();
  const bool won = manager.IsWinning();
  const bool holding = !won && manager.selectedPath;
  switch (press.key) {
    case Key::Enter:
    case Key::Space:
      if (won) {
        ui.Click(controls.nextLevel);
      } else {
        manager.SetDownSelectedPiece(false);
      }
      return;
    case Key::Tab:
      manager.SelectNextPiece(press.shift ? -1 : 1);
      return;
    case Key::R:
      ui.Click(controls.restart);
      return;
    case Key::H:
      ui.Click(controls.hint);
      return;
    case Key::Q:
      ui.Click(controls.turnPieceLeft);
      return;
    case Key::E:
      ui.Click(controls.turnPieceRight);
      return;
    case Key::Delete:
    case Key::Backspace:
      ui.Click(controls.sendHome);
      return;
    case Key::A:
      ui.Click(controls.turnWorldLeft);
      return;
    case Key::D:
      ui.Click(controls.turnWorldRight);
      return;
    case Key::Left:
      if (holding) {
        manager.MoveSelectedPiece(KeyboardPieces::LEFT);
      } else {
        ui.Click(controls.turnWorldLeft);
      }
      return;
    case Key::Right:
      if (holding) {
        manager.MoveSelectedPiece(KeyboardPieces::RIGHT);
      } else {
        ui.Click(controls.turnWorldRight);
      }
      return;
    case Key::Up:
      if (holding) manager.MoveSelectedPiece(KeyboardPieces::UP);
      return;
    case Key::Down:
      if (holding) manager.MoveSelectedPiece(KeyboardPieces::DOWN);
      return;
    default:
      return;
  }
}
