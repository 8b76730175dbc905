// The "LevelSelector" scene, built in code: pages of level blocks laid out as a winding trail,
// one region (colour style and background) per page, the page and home controls, the rate
// prompt and the coming-soon panel. Its controller is LevelSelectorManager.
//
//   engine.LoadScene(LevelSelectorScene::NAME);
//   scene.Find(LevelSelectorScene::ButtonName(12));   // "Level12", the block of level 12
//
// Page p holds the levels 10p .. 10p + 9 (page 0: 1 .. 9), up to Constant::MAX_POSSIBLE_LV; each
// page object holds its blocks and a canvas of its own with their numbers and locks, so hiding
// a page hides all of it.
#pragma once
#include <string>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/frontend/constant.h"

struct LevelSelectorScene {
  static constexpr const char* NAME = "LevelSelector";
  static constexpr const char* MANAGER = "LevelSelectorManager";
  static constexpr const char* BUTTON_NEXT = "ButtonNext";
  static constexpr const char* BUTTON_PREVIOUS = "ButtonPrevious";
  static constexpr const char* BUTTON_HOME = "ButtonHome";
  static constexpr const char* RATE_PANEL = "RatePanel";
  static constexpr const char* BUTTON_CLOSE_RATE = "ButtonCloseRate";
  static constexpr const char* BUTTON_CONFIRM_RATE = "ButtonConfirmRate";
  static constexpr const char* PANEL_COMING_SOON = "PanelComingSoon";
  static constexpr const char* BUTTON_CLOSE_COMING_SOON = "ButtonCloseComingSoon";
  static constexpr int PAGE_COUNT = Constant::MAX_POSSIBLE_LV / 10 + 1;

  struct Region {
    const char* name;
    int styleOverride;
    const char* pageColor;  // six hex digits
  };
  // One per page.
  static constexpr Region REGIONS[PAGE_COUNT] = {
      {"Greenwood", 4, "F5E9A9"}, {"Frostmere", 2, "DCEDEA"}, {"Redrock", 3, "F4DFCF"},
      {"Dreamvale", 5, "ECDDEC"}, {"Deepwood", 4, "E6EEC4"},  {"Icefall", 2, "E1E9F1"},
  };

  static std::string PageName(int page) { return "Page" + std::to_string(page); }
  static std::string ButtonName(int level) { return "Level" + std::to_string(level); }
  static int FirstLevelOf(int page) { return page == 0 ? 1 : 10 * page; }
  static int LastLevelOf(int page) {
    const int last = 10 * page + 9;
    return last < Constant::MAX_POSSIBLE_LV ? last : Constant::MAX_POSSIBLE_LV;
  }

  // The page's subtitle: its level range, and which of them are still to come.
  static std::string LevelsCaption(int page);

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
};
