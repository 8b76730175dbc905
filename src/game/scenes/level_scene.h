// The level scene, built in code. One scene plays every level: GameManager::levelNum, set
// before the scene loads, picks the level file.
//
//   GameManager::levelNum = 3;
//   engine.LoadScene(LevelScene::NAME);
//   scene.Find(LevelScene::BUTTON_ROTATE_PATH_RIGHT);   // every object has a unique name
//
// The floating pieces are FloatingPieces::ALL, children of FLOATING_PATHS in that order (the
// order they pop in). A level hides the ones its blackList names. The builder reads the level file
// once and hands it to GameManager; it lays the offered pieces out from it, in tidy homes
// side by side below the board (see LevelSceneLayout), while the hidden ones wait out of
// sight.
#pragma once
#include <glm/vec3.hpp>

#include "engine/engine.h"
#include "engine/scene/scene.h"

struct LevelScene {
  static constexpr const char* NAME = "Level";

  // Object names.
  static constexpr const char* GAME_MANAGER = "GameManager";
  static constexpr const char* THEME_MANAGER = "ThemeManager";
  static constexpr const char* CAMERA_RIG = "CameraRig";
  static constexpr const char* CAMERA_MOUNT = "CameraMount";
  static constexpr const char* MAIN_CAMERA = "Main Camera";
  static constexpr const char* BOARD = "Board";
  static constexpr const char* WORLD = "World";
  static constexpr const char* WORLD_PATHS = "WorldPaths";
  static constexpr const char* WORLD_BASES = "WorldBases";
  static constexpr const char* WORLD_ROCKS = "WorldRocks";
  static constexpr const char* FLOATING_PATHS = "FloatingPaths";
  static constexpr const char* CHARACTER = "Character";
  static constexpr const char* TUTORIAL_PATH = "TutorialPath";
  static constexpr const char* TUTORIAL_PATH_RIM = "TutorialPathRim";
  static constexpr const char* CANVAS = "Canvas";
  static constexpr const char* GUI_MASTER = "GuiMaster";
  static constexpr const char* TEXT_LEVEL = "TextLevel";
  static constexpr const char* BUTTON_PAUSE = "ButtonPause";
  static constexpr const char* BUTTON_RESTART = "ButtonRestart";
  static constexpr const char* BUTTON_HINT = "ButtonHint";
  static constexpr const char* GUI_PATH_MODE = "GuiPathMode";
  static constexpr const char* BUTTON_ROTATE_PATH_LEFT = "ButtonRotatePathLeft";
  static constexpr const char* BUTTON_REMOVE_PATH = "ButtonRemovePath";
  static constexpr const char* BUTTON_ROTATE_PATH_RIGHT = "ButtonRotatePathRight";
  static constexpr const char* GUI_WORLD_MODE = "GuiWorldMode";
  static constexpr const char* BUTTON_ROTATE_WORLD_LEFT = "ButtonRotateWorldLeft";
  static constexpr const char* BUTTON_ROTATE_WORLD_RIGHT = "ButtonRotateWorldRight";
  static constexpr const char* TEXT_WORLD_HINT = "TextWorldHint";
  static constexpr const char* TUTORIAL_SWIPE = "TutorialSwipe";
  static constexpr const char* TUTORIAL_SWIPE_IMAGE = "TutorialSwipeImage";
  static constexpr const char* TUTORIAL_DRAG = "TutorialDrag";
  static constexpr const char* GUI_WIN = "GuiWin";
  static constexpr const char* BUTTON_NEXT_LEVEL = "ButtonNextLevel";
  static constexpr const char* GUI_DEBUGGER = "GuiDebugger";
  static constexpr const char* FADER = "Fader";

  // Board-local cell of level 1's piece, where the tutorial highlight glows.
  static constexpr glm::vec3 TUTORIAL_CELL{4.5f, 0, -4.5f};

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};
