// The "Lobby" scene, built in code: the title over a meadow whose trees grow and bloom, birds,
// a row of region stones, the blinking "Tap to start", the menu (sound switch, privacy policy)
// and the rate prompt. Its controller is LobbyManager.
//
//   engine.LoadScene(LobbyScene::NAME);
//   game.TapUI(LobbyScene::BUTTON_MENU);
//
// The menu is a column of rows (MENU_ROWS, top to bottom); its panel grows with the rows, so a
// new switch is one more entry there and one more LobbyManager handler.
#pragma once
#include <iterator>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/frontend/lobby_manager.h"

struct LobbyScene {
  static constexpr const char* NAME = "Lobby";
  static constexpr const char* MANAGER = "LobbyManager";
  static constexpr const char* TITLE = "Title";
  static constexpr const char* TEXT_TITLE = "TextTitle";
  static constexpr const char* LINE = "Line";
  static constexpr const char* TEXT_TAP_TO_START = "TextTapToStart";
  static constexpr const char* TEXT_UNKEPT = "TextUnkept";
  static constexpr const char* BUTTON_MENU = "ButtonMenu";
  static constexpr const char* BUTTON_RATE = "ButtonRate";
  static constexpr const char* MENU = "Menu";
  static constexpr const char* BUTTON_MENU_CLOSE = "ButtonMenuClose";
  static constexpr const char* BUTTON_SOUND = "ButtonSound";
  static constexpr const char* BUTTON_PRIVACY = "ButtonPrivacy";
  static constexpr const char* BUTTON_MOTION = "ButtonMotion";
  static constexpr const char* BUTTON_ENTER_CODE = "ButtonEnterCode";
  static constexpr const char* BUTTON_WORKSHOP = "ButtonWorkshop";
  static constexpr const char* RATE_PANEL = "RatePanel";
  static constexpr const char* BUTTON_CLOSE_RATE = "ButtonCloseRate";
  static constexpr const char* BUTTON_CONFIRM_RATE = "ButtonConfirmRate";
  static constexpr const char* FLOCK = "Flock";

  struct MenuRow {
    const char* name;
    const char* caption;  // the sound and motion rows' captions are rewritten by LobbyManager
    void (LobbyManager::*onClick)();
    // A second button sharing the row, side by side with the first; none when null.
    const char* pairName;
    const char* pairCaption;
    void (LobbyManager::*pairOnClick)();
  };
  static constexpr MenuRow MENU_ROWS[] = {
      {BUTTON_SOUND, LobbyManager::SOUND_ON_CAPTION, &LobbyManager::SoundButtonClicked, nullptr, nullptr, nullptr},
      {BUTTON_MOTION, LobbyManager::MOTION_FULL_CAPTION, &LobbyManager::MotionButtonClicked, nullptr, nullptr, nullptr},
      {BUTTON_ENTER_CODE, "Enter code", &LobbyManager::EnterCodeButtonClicked, BUTTON_WORKSHOP, "Workshop",
       &LobbyManager::WorkshopButtonClicked},
      {BUTTON_PRIVACY, "Privacy policy", &LobbyManager::PrivacyButtonClicked, nullptr, nullptr, nullptr},
  };
  static constexpr int MENU_ROW_COUNT = static_cast<int>(std::size(MENU_ROWS));

  // The region stones stand for the level selector's first pages, by the selector's names: each
  // is open once the first level of its page is.
  static constexpr int REGION_COUNT = 4;

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};
