// The controller of the "LevelSelector" scene: one page of level buttons at a time, the page's
// background colour, the rate prompt after an even level, the coming-soon panel above level 30,
// and the ways to a level and back to the lobby.
//
//   LevelSelectorManager::showRatePanel = true;   // the level scene, when the player moves on
//   engine.LoadScene("LevelSelector");            // opens on the page of the next level
//
// Pages hold levels by tens (page p: 10p .. 10p + 9, page 0: 1 .. 9), so the page of the
// highest unlocked level M is M / 10. pageColors needs an entry, and pages a page, for every
// index the start or the page buttons can reach; the page buttons' interactable flags keep
// paging inside the range. Once every playable level is cleared, the open level above them
// takes presses (the coming-soon panel) but no longer blinks, and allClearedCaption says so.
#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/key.h"
#include "engine/ui/ui_components.h"
#include "game/effects/fader.h"
#include "game/frontend/rate_prompt.h"
#include "game/frontend/level_button.h"

class LevelSelectorManager : public engine::Component {
 public:
  static constexpr const char* KEY_ALREADY_RATE = RatePrompt::KEY_ALREADY_RATE;
  static constexpr const char* LOBBY_SCENE = "Lobby";
  static constexpr int LAST_PLAYABLE_LV = 30;
  static constexpr const char* ALL_CLEARED_TEXT = "All 30 levels cleared!  More soon";
  static constexpr float FADE_OUT_SPEED = 0.3f;
  static constexpr float FADE_IN_SPEED = 0.5f;
  static constexpr float LEVEL_START_DELAY = 0.4f;
  static constexpr float BACKGROUND_TIME = 0.5f;
  static constexpr float BACKGROUND_STEP = 0.02f;

  // Offer the rate prompt at the next start; kept across scene loads.
  static inline bool showRatePanel = false;

  std::string_view TypeName() const override { return "LevelSelectorManager"; }

  // Set in the scene.
  engine::Ref<engine::GameObject> ratePanel;
  engine::Ref<Fader> fader;
  std::vector<engine::Ref<LevelButton>> levelButtons;
  std::vector<engine::Ref<engine::GameObject>> pages;
  std::vector<std::string> pageColors;  // six hex digits, no '#'
  engine::Ref<engine::Button> buttonNext;
  engine::Ref<engine::Button> buttonPrevious;
  engine::Ref<engine::Button> buttonHome;
  engine::Ref<engine::GameObject> panelComingSoon;
  engine::Ref<engine::Text> allClearedCaption;  // the caption of the last playable level's page

  void Start() override;
  void Update() override;

  void NextPage();
  void PreviousePage();
  void GoToLobby();
  void CloseRateButtonClicked();
  void ConfirmRateButtonClicked();
  void CloseComingSoonPanel();
  // The scene's own way back (Escape, the browser's back): an open panel closes first, else home.
  void Back();

  int CurrentPageIndex() const { return currentPageIndex; }
  // The level the keyboard's focus is on: ↑ and ↓ walk the trail (into the next or previous
  // page at its ends), ← and → turn the page as its buttons do, Enter or Space presses it.
  // Sideways, where the trail runs across the screen, ← and → walk it and ↑ and ↓ turn the page.
  int FocusedLevel() const { return focusedLevel; }
  bool AllCleared() const { return maxUnlockedLevel > LAST_PLAYABLE_LV; }

 private:
  void LoadMaxUnlockedLevel();
  void RefreshLevelButtonStates();
  void LoadCurrentPage();
  void CallbackHandler(LevelButton& button);
  void PressKey(engine::KeyPress press);
  static int PageOfLevel(int level) { return level / 10; }
  static int FirstLevelOfPage(int page) { return page == 0 ? 1 : 10 * page; }
  // Shows the page as its buttons do; the focus goes to its first level.
  void ShowPage(int page);
  // Moves the focus to a level that has a block, turning the page when it lies on another.
  void Focus(int level);
  // The focus to `level` when it is on the current page, else to the page's first level.
  void FocusOnPage(int level);
  LevelButton* ButtonOf(int level) const;
  // The open level's ripples and blinking invite play, so a level still to come gets none.
  bool InvitesPlay(const LevelButton& button) const;
  void ChangeBackground(int fromPage, int toPage);
  engine::Routine CameraBackgroundChangeSequence(std::string startColorHex, std::string endColorHex);
  engine::Routine StartLevelSequence(int levelNum, std::string sceneName);
  engine::Routine GoToLobbySequence();

  engine::RoutineHandle cameraBackgroundChanging;
  int maxUnlockedLevel = 1;
  int currentPageIndex = 0;
  int focusedLevel = 1;
  bool focusShown = false;
};
