/*
 * Hands each key press of the frame, in order, to Press, which either clicks a named on-screen
 * control or calls GameManager directly. The win state and the selection are read again for each
 * press, so a press acts on what the earlier ones in the same frame left behind.
 */
#include "game/play/level_keys.h"

#include <utility>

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
  // Once the level is won this branch takes every press, so no key can still turn, move or restart
  // anything.
  if (manager.IsWinning()) {
    if (press.key == Key::Enter || press.key == Key::Space) ui.Click(controls.nextLevel);
    return;
  }
  // Keys that press a control, as a finger on it would.
  const std::pair<Key, const std::string*> clicks[] = {
      {Key::A, &controls.turnWorldLeft},  {Key::D, &controls.turnWorldRight},      {Key::Q, &controls.turnPieceLeft},
      {Key::E, &controls.turnPieceRight}, {Key::Delete, &controls.sendHome},      {Key::Backspace, &controls.sendHome},
      {Key::R, &controls.restart},        {Key::H, &controls.hint},
  };
  for (const auto& [key, control] : clicks) {
    if (press.key == key) ui.Click(*control);
  }
  // With a piece selected the arrows move it; with none, left and right turn the board.
  const bool holding = manager.selectedPath.Get() != nullptr;
  const std::pair<Key, glm::vec2> moves[] = {{Key::Up, KeyboardPieces::UP},
                                             {Key::Right, KeyboardPieces::RIGHT},
                                             {Key::Down, KeyboardPieces::DOWN},
                                             {Key::Left, KeyboardPieces::LEFT}};
  for (const auto& [key, way] : moves) {
    if (press.key == key && holding) manager.MoveSelectedPiece(way);
  }
  if (!holding && press.key == Key::Left) ui.Click(controls.turnWorldLeft);
  if (!holding && press.key == Key::Right) ui.Click(controls.turnWorldRight);
  // Shift only reverses the direction; the order of the pieces comes from KeyboardPieces::Next.
  if (press.key == Key::Tab) manager.SelectNextPiece(press.shift ? -1 : 1);
  if (press.key == Key::Enter || press.key == Key::Space) manager.SetDownSelectedPiece(false);
}
