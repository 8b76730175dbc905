#include "game/workshop/workshop_screen_fit.h"

#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "game/frontend/sideways_layout.h"
#include "game/play/game_camera.h"

void WorkshopScreenFit::Apply() {
  engine::RectTransform* board = boardSide.Get();
  engine::RectTransform* panel = panelSide.Get();
  if (board && !uprightBoard) uprightBoard = RectPlacement::Of(*board);
  if (panel && !uprightPanel) uprightPanel = RectPlacement::Of(*panel);
  const GameCamera* fit = camera.Get();
  const bool sideways = engine().screen().Sideways() && fit && fit->FullShift() > 0;

  // Set, not moved by a change, so upright the mount is exactly at rest again.
  if (engine::GameObject* m = mount.Get()) {
    m->transform().localPosition = sideways ? fit->transform().Rotation() * glm::vec3(0, raise, 0) : glm::vec3(0);
  }

  if (!sideways) {
    if (board) uprightBoard->ApplyTo(*board);
    if (panel) uprightPanel->ApplyTo(*panel);
    return;
  }
  // The board's width on the sideways canvas, at the fit's scale.
  const float width = 2 * fit->sideways.boardHalfWidth * SidewaysLayout::CANVAS_HEIGHT / (2 * fit->MaxSize());
  if (board) RectPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {width, 0}}.ApplyTo(*board);
  if (panel) RectPlacement{{0, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {-width, 0}}.ApplyTo(*panel);
}
