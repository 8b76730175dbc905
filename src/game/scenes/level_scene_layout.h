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
// ring around the board, so the floating pieces wait in rows below the board, in the band
// above the bottom controls that taller screens make taller. Everything below is checked on
// screen at 9:16, 19.5:9, 20:9 and 3:4.
#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/frontend/sideways_layout.h"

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
  // Upright band: its top just under the board's ring, below the view's centre (world units),
  // and the room its bottom keeps above the screen's bottom edge for the bottom row of controls
  // and the hint line between them (canvas units).
  static constexpr float UPRIGHT_BAND_TOP = -5.3f;
  static constexpr float UPRIGHT_BOTTOM_ROOM = 270;
  static constexpr int UPRIGHT_MAX_ROWS = 3;
  static constexpr float UPRIGHT_MAX_SCALE = 1;
  // Far below any screen: where the pieces a level does not offer wait, hidden.
  static constexpr float PARKED_SCREEN_Y = -60;

  // The home of offered piece `slot` (0-based, child order) when `count` are offered: up to
  // MAX_PER_ROW in one row, more in two rows (the first holding the larger half), each row
  // centred across the screen.
  static glm::vec3 FloatingHome(int slot, int count);
  static glm::vec3 ParkedHome();

  // Where `count` offered pieces wait, in slot order, and their scale.
  struct Homes {
    std::vector<glm::vec3> positions;
    float scale = FLOATING_SCALE;
  };
  // Upright: the band between the board's ring and the bottom row of controls, in up to
  // UPRIGHT_MAX_ROWS rows (the first holding the most), each centred across the screen, the
  // rows' block centred in the band, as large as fits and never above the pieces' size on the
  // board; FloatingHome's rows scaled up, spacing for spacing. `viewSize` and `aspect` are the
  // camera's fit (GameCamera::MaxSize) and the screen's width over its height.
  static Homes UprightHomes(int count, float viewSize, float aspect);
  // Sideways (a screen of `aspect` wider than tall, see SIDEWAYS_*): a grid in the panel right
  // of the board, between the panel's top and bottom rows of controls, as large as it fits
  // (never above the upright size) and no smaller than 9 mm on a phone; `viewSize` and `shift`
  // are the camera's fit (GameCamera::MaxSize, FullShift).
  static Homes SidewaysHomes(int count, float viewSize, float aspect, float shift);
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
  static constexpr glm::vec2 CANVAS_REFERENCE{1080, 1920};

  // Sideways: the board (its ring, the bases on it and a margin) fills the left of the screen's
  // height, at least SIDEWAYS_PANEL_SHARE of the height stays free as a panel on its right, and
  // the view is at least SIDEWAYS_MIN_HEIGHT world units tall (GameCamera::Sideways).
  static constexpr float SIDEWAYS_BOARD_HALF_WIDTH = 13.2f;
  static constexpr float SIDEWAYS_MIN_HEIGHT = 19;
  static constexpr float SIDEWAYS_PANEL_SHARE = 0.78f;
  // Its interface, on the canvas every sideways scene shares (SidewaysLayout).
  static constexpr float SIDEWAYS_CANVAS_HEIGHT = SidewaysLayout::CANVAS_HEIGHT;
  static constexpr float SIDEWAYS_BUTTON = SidewaysLayout::CONTROL;
  static constexpr float SIDEWAYS_SPACING = 215;  // between the centres of a row's controls
  static constexpr float SIDEWAYS_MARGIN = SidewaysLayout::MARGIN;
  static constexpr float SIDEWAYS_HINT_FONT = 44;
  static constexpr float SIDEWAYS_HINT_Y = SIDEWAYS_MARGIN + SIDEWAYS_BUTTON + 50;  // above the bottom row
  static constexpr float SIDEWAYS_TUTORIAL_TOP = 190;  // below the caption
  // The pieces' grid keeps clear of the controls' rows: room above and below, in canvas units.
  static constexpr float SIDEWAYS_TOP_ROOM = SIDEWAYS_MARGIN + SIDEWAYS_BUTTON + 20;
  static constexpr float SIDEWAYS_BOTTOM_ROOM = SIDEWAYS_HINT_Y + SIDEWAYS_HINT_FONT;
  // A piece's touch circle across, as a share of the grid's spacing, and its largest size.
  static constexpr float SIDEWAYS_TOUCH_SHARE = 0.85f;
};
