// The "Workshop" scene, built in code: the board and its ring as a level shows them, a tile on
// each of the ring's sixteen pads, and the controls of WorkshopController: the three base
// roles, the four shapes' counts, the board's starting turn, undo, the verdict line, play,
// share and the player's levels.
//
//   engine.LoadScene(WorkshopScene::NAME);
//   game.TapUI(WorkshopScene::BUTTON_ROLE_END);   // every control has a unique name
//
// Every control is at least MIN_CONTROL canvas units across: 9 mm on a phone. A phone held
// sideways gets the board on the left and the controls in a panel on the right (SidewaysLayout,
// WorkshopScreenFit).
#pragma once
#include "engine/engine.h"
#include "engine/scene/scene.h"

struct WorkshopScene {
  static constexpr const char* NAME = "Workshop";
  static constexpr const char* CONTROLLER = "WorkshopController";
  static constexpr const char* WORLD = "World";
  static constexpr const char* SCREEN_LAYOUT = "ScreenLayout";
  static constexpr const char* CAMERA_MOUNT = "CameraMount";
  static constexpr const char* SCREEN_FIT = "ScreenFit";
  // Sideways the interface has two sides: over the board (the turn row, the verdict) and the
  // panel right of it (the rest); upright both fill the screen.
  static constexpr const char* BOARD_SIDE = "BoardSide";
  static constexpr const char* PANEL_SIDE = "PanelSide";
  static constexpr const char* BUTTON_BACK = "ButtonWorkshopBack";
  static constexpr const char* BUTTON_UNDO = "ButtonUndo";
  static constexpr const char* BUTTON_TURN_LEFT = "ButtonBoardLeft";
  static constexpr const char* BUTTON_TURN_RIGHT = "ButtonBoardRight";
  static constexpr const char* BUTTON_ROLE_START = "ButtonRoleStart";
  static constexpr const char* BUTTON_ROLE_END = "ButtonRoleEnd";
  static constexpr const char* BUTTON_ROLE_MIDDLE = "ButtonRoleMiddle";
  static constexpr const char* BUTTON_SHAPE[4] = {"ButtonStraight", "ButtonCorner", "ButtonTee", "ButtonCross"};
  static constexpr const char* TEXT_VERDICT = "TextVerdict";
  static constexpr const char* BUTTON_PLAY = "ButtonWorkshopPlay";
  static constexpr const char* BUTTON_SHARE = "ButtonShare";
  static constexpr const char* BUTTON_LEVELS = "ButtonMyLevels";
  static constexpr const char* SHARE_PANEL = "SharePanel";
  static constexpr const char* TEXT_SHARE = "TextShare";
  static constexpr const char* BUTTON_CLOSE_SHARE = "ButtonCloseShare";
  static constexpr const char* LEVELS_PANEL = "LevelsPanel";
  static constexpr const char* BUTTON_CLOSE_LEVELS = "ButtonCloseLevels";
  static constexpr const char* BUTTON_LEVELS_PREVIOUS = "ButtonLevelsPrevious";
  static constexpr const char* BUTTON_LEVELS_NEXT = "ButtonLevelsNext";
  static constexpr const char* TEXT_LEVELS_PAGE = "TextLevelsPage";
  // Row n of the levels panel: "LevelRow<n>", its "TextLevelCode<n>", "ButtonPlayLevel<n>",
  // "ButtonEditLevel<n>" and "ButtonDeleteLevel<n>", n from 0 on the page shown.
  static constexpr float MIN_CONTROL = 158;  // 57 CSS px on a 390-wide phone

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};
