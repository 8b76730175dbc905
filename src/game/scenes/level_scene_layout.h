// Where things stand in the level scene: the camera, the floating pieces' homes and the
// in-play interface.
//
//   camera.transform().SetPosition(LevelSceneLayout::CAMERA_POSITION);
//   piece.transform().SetPosition(LevelSceneLayout::FloatingHome(slot, offeredCount));
//
// The camera stands in the middle of GameCamera's pan box, on the board's diagonal, turned 45
// degrees so the board shows as a diamond with up the screen along +x and +z (the mapping of
// Path::Translate), and looks down 30 degrees: from that box this is the pitch that keeps the
// board centred, with the board's centre BOARD_SCREEN_Y above the view's centre. At full
// zoom-out the view is 2 * 13.3 world units wide on every screen, just wider than the 6 x 6
// ring around the board, so the floating pieces wait in one or two rows below the board.
// Everything below is checked on screen at 9:16 and 3:4.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct LevelSceneLayout {
  static constexpr glm::vec3 CAMERA_POSITION{-40.6f, 31, -40.6f};
  static constexpr glm::vec3 CAMERA_EULER{30, 45, 0};
  // How far above the view's centre the board's centre appears, in world units.
  static constexpr float BOARD_SCREEN_Y = 1.87f;

  // Floating pieces: bobbing starts at the middle of the pieces' [2, 3] band.
  static constexpr float FLOATING_HEIGHT = 2.5f;
  static constexpr float FLOATING_SCALE = 0.8f;
  static constexpr int MAX_PER_ROW = 5;
  // Across the screen between two homes of a row, in world units.
  static constexpr float SLOT_SPACING = 5;
  // Rows below the view's centre, in world units: the first just under the board's ring.
  static constexpr float ROW_SCREEN_Y[2] = {-7, -10.6f};
  // Across a floating piece's touch area on screen, in world units: a circle that keeps clear
  // of its neighbours (SLOT_SPACING across, the rows' spacing up) and stands still while the
  // piece bobs.
  static constexpr float FLOATING_TOUCH_DIAMETER = 3.4f;
  // Far below any screen: where the pieces a level does not offer wait, hidden.
  static constexpr float PARKED_SCREEN_Y = -60;

  // The home of offered piece `slot` (0-based, child order) when `count` are offered: up to
  // MAX_PER_ROW in one row, more in two rows (the first holding the larger half), each row
  // centred across the screen.
  static glm::vec3 FloatingHome(int slot, int count);
  static glm::vec3 ParkedHome();
  // The point at `height` that appears `screenOffset` world units from the view's centre
  // (right, up) through the camera at its start.
  static glm::vec3 PointBehindScreen(glm::vec2 screenOffset, float height);

  // Interface, in canvas units of the 1080 x 1920 reference. Controls are at least 120 across
  // and keep EDGE_MARGIN from the screen's edges.
  static constexpr float EDGE_MARGIN = 50;
  static constexpr float BUTTON_SIZE = 190;
  static constexpr float ICON_SIZE = 120;
  static constexpr float BUTTON_ROW_Y = EDGE_MARGIN + BUTTON_SIZE / 2;  // centre above the bottom
  static constexpr float BUTTON_SPACING = 320;                          // between centres
  // Between the two world-turn buttons.
  static constexpr glm::vec2 HINT_SIZE{BUTTON_SPACING * 2 - BUTTON_SIZE - 30, 80};
  static constexpr float HINT_FONT = 34;
  static constexpr float PAUSE_SIZE = 150;
  static constexpr float CAPTION_Y = -(EDGE_MARGIN + PAUSE_SIZE / 2);  // from the top
  // Between the centres of the top row's buttons (restart beside pause).
  static constexpr float TOP_BUTTON_SPACING = PAUSE_SIZE + 30;
  // Centred, clear of the top row's buttons on both sides.
  static constexpr glm::vec2 CAPTION_SIZE{400, 110};
  static constexpr float CAPTION_FONT = 72;
  static constexpr float CODE_CAPTION_FONT = 50;  // a made level's code fits between the buttons
  static constexpr float TEXT_FONT = 40;
  static constexpr float TUTORIAL_TOP = 230;  // below the top edge
  static constexpr glm::vec2 TUTORIAL_SIZE{900, 200};       // a line and a picture
  static constexpr glm::vec2 TUTORIAL_TEXT_SIZE{900, 120};  // a line alone
  static constexpr glm::vec2 WIN_PANEL_SIZE{760, 560};
  static constexpr float WIN_PANEL_Y = 420;  // its centre, above the bottom edge
  static constexpr float NEXT_SIZE = 280;  // the win panel's one control: large, easy to hit
  static constexpr float DEBUG_FONT = 22;
};
