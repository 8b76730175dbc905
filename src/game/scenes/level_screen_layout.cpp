/*
 * Switches the level's interface and floating pieces between an upright and a sideways
 * arrangement. Arrange records each control's upright placement, and Apply then picks the mode
 * from the screen and the camera's fit, sets the canvas resolution, and either restores the
 * recorded placements or computes sideways ones. Both modes end in PlaceHomes, which sends the
 * pieces to homes computed from the same fit.
 */
#include "game/scenes/level_screen_layout.h"

#include "engine/engine.h"
#include "game/board/path.h"
#include "game/play/game_camera.h"
#include "game/scenes/level_scene_layout.h"

namespace {

using Layout = LevelSceneLayout;

}  // namespace

// Call this while the rect still has its upright placement: what it holds now is what Apply
// restores later. A rect without text records font size 0.
void LevelScreenLayout::Arrange(Part part, engine::RectTransform& rect) {
  const engine::Text* text = rect.GetComponent<engine::Text>();
  arranged.push_back({part, &rect, RectPlacement::Of(rect), text ? text->fontSize : 0});
}

void LevelScreenLayout::Apply() {
  const engine::Screen& screen = engine().screen();
  const GameCamera* fit = camera.Get();
  // A sideways screen alone is not enough: without a camera, or with no shift yet, the upright
  // arrangement stays. `sideways` therefore implies a non-null `fit`, which the lines below rely
  // on.
  const bool sideways = screen.Sideways() && fit && fit->FullShift() > 0;
  if (engine::Canvas* c = canvas.Get()) {
    c->referenceResolution = sideways ? glm::vec2(Layout::SIDEWAYS_CANVAS_HEIGHT * screen.Aspect(), Layout::SIDEWAYS_CANVAS_HEIGHT)
                                      : Layout::CANVAS_REFERENCE;
  }
  // Canvas units per world unit across the screen, at full zoom-out.
  const float units = sideways ? Layout::SIDEWAYS_CANVAS_HEIGHT / (2 * fit->MaxSize()) : 0;
  // The view's width less the board's strip. With MaxSize 14 and aspect 2, that is 56 - 26.4 =
  // 29.6 world units, then scaled to canvas units.
  const float panelWidth = sideways ? (2 * fit->MaxSize() * screen.Aspect() - 2 * Layout::SIDEWAYS_BOARD_HALF_WIDTH) * units : 0;
  const float boardCentre = sideways ? Layout::SIDEWAYS_BOARD_HALF_WIDTH * units : 0;
  for (Arranged& item : arranged) {
    engine::RectTransform* rect = item.rect.Get();
    // PlaceSideways dereferences the rect unchecked, so one that is gone must be skipped here.
    if (!rect) continue;
    if (sideways) {
      PlaceSideways(item, panelWidth, boardCentre);
      continue;
    }
    item.upright.ApplyTo(*rect);
    if (engine::Text* text = rect->GetComponent<engine::Text>(); text && item.part == Part::WorldHint) {
      text->fontSize = item.uprightFont;
    }
  }
  PlaceHomes(sideways);
}

void LevelScreenLayout::PlaceSideways(Arranged& item, float panelWidth, float boardCentre) const {
  engine::RectTransform& rect = *item.rect.Get();
  const float button = Layout::SIDEWAYS_BUTTON;
  const float margin = Layout::SIDEWAYS_MARGIN;
  const float spacing = Layout::SIDEWAYS_SPACING;
  const float rowY = margin + button / 2;
  // Negative because x grows to the right and the panel's controls are anchored to the right edge.
  const float panelCentre = -panelWidth / 2;  // from the right edge
  const auto place = [&rect](glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectPlacement::At(anchor, position, size, pivot).ApplyTo(rect);
  };
  const glm::vec2 centre{0.5f, 0.5f};
  const glm::vec2 square{button, button};
  const float topInset = margin + button / 2;
  switch (item.part) {
    case Part::Caption:
      place({0, 1}, centre, {margin + Layout::CAPTION_SIZE.x / 2, -topInset}, Layout::CAPTION_SIZE);
      break;
    case Part::PauseButton:
      place({1, 1}, centre, {-topInset, -topInset}, square);
      break;
    case Part::RestartButton:
      place({1, 1}, centre, {-topInset - spacing, -topInset}, square);
      break;
    case Part::HintButton:
      place({1, 1}, centre, {-topInset - 2 * spacing, -topInset}, square);
      break;
    case Part::BottomLeft:
      place({1, 0}, centre, {panelCentre - spacing, rowY}, square);
      break;
    case Part::BottomMiddle:
      place({1, 0}, centre, {panelCentre, rowY}, square);
      break;
    case Part::BottomRight:
      place({1, 0}, centre, {panelCentre + spacing, rowY}, square);
      break;
    case Part::WorldHint:
      place({1, 0}, centre, {panelCentre, Layout::SIDEWAYS_HINT_Y},
            {panelWidth - 2 * margin, Layout::SIDEWAYS_HINT_FONT * 1.6f});
      break;
    case Part::Tutorial:
      // Pivoted at its top centre, so it hangs from the same height whatever its size, centred
      // over the board.
      place({0, 1}, {0.5f, 1}, {boardCentre, -Layout::SIDEWAYS_TUTORIAL_TOP}, item.upright.sizeDelta);
      break;
    case Part::WinPanel:
      place({1, 0.5f}, centre, {panelCentre, 0}, item.upright.sizeDelta);
      break;
  }
  if (engine::Text* text = rect.GetComponent<engine::Text>(); text && item.part == Part::WorldHint) {
    text->fontSize = Layout::SIDEWAYS_HINT_FONT;
  }
}

void LevelScreenLayout::PlaceHomes(bool sideways) {
  const int count = static_cast<int>(pieces.size());
  const engine::Screen& screen = engine().screen();
  const GameCamera* fit = camera.Get();
  // Both layouts divide by the view size, so zero must not reach them.
  if (!fit || fit->MaxSize() <= 0) return;  // no fit yet: the homes the scene gave stay
  const LevelSceneLayout::Homes homes =
      sideways ? Layout::SidewaysHomes(count, fit->MaxSize(), screen.Aspect(), fit->FullShift())
               : Layout::UprightHomes(count, fit->MaxSize(), screen.Aspect());
  for (int slot = 0; slot < count; ++slot) {
    // A missing piece leaves its slot empty; the others keep their homes.
    if (Path* piece = pieces[static_cast<std::size_t>(slot)].Get()) piece->SetHome(homes.positions[static_cast<std::size_t>(slot)], homes.scale);
  }
}
