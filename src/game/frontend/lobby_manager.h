// The controller of the "Lobby" scene, the title screen: its trees grow and bloom, birds
// gather, the title fades in over a growing line, "Tap to start" blinks, and the first tap
// outside the user interface (or Enter, or Space) fades over to the level selector; the arrows
// pick a region stone for Enter instead. The menu (sound switch, privacy policy) and the rate
// panel open and close over it.
//
//   auto& lobby = controller.AddComponent<LobbyManager>();
//   lobby.fader = &fader; lobby.title = &titleRect; ...      // every field below
//   button.onClick = [lobby = engine::Ref<LobbyManager>(&lobby)] { if (lobby) lobby->MenuButtonClicked(); };
#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/key.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "flocking/flock_controller.h"
#include "game/effects/fader.h"
#include "game/frontend/code_entry.h"
#include "game/frontend/rate_prompt.h"
#include "game/frontend/region_button.h"

class LobbyManager : public engine::Component {
 public:
  static constexpr const char* SELECTOR_SCENE = "LevelSelector";
  static constexpr const char* WORKSHOP_SCENE = "Workshop";
  static constexpr const char* SOUND_ON_CAPTION = "Sound : On";
  static constexpr const char* SOUND_OFF_CAPTION = "Sound : Off";
  static constexpr const char* MOTION_FULL_CAPTION = "Motion : Full";
  static constexpr const char* MOTION_REDUCED_CAPTION = "Motion : Reduced";
  // Shown in the first lobby of a run when the device keeps no preferences (a browser with its
  // storage off): the player would otherwise find their progress gone without a word.
  static constexpr const char* UNKEPT_NOTE = "Progress will not be kept on this device";
  static constexpr float FADE_OUT_SPEED = 0.1f;
  static constexpr float FADE_IN_SPEED = 0.5f;
  // The title's anchored y runs from TITLE_Y_NARROW at aspect ASPECT_NARROW (or narrower) to
  // TITLE_Y_NARROW + TITLE_Y_RANGE at ASPECT_WIDE (or wider).
  static constexpr float ASPECT_NARROW = 0.46f;
  static constexpr float ASPECT_WIDE = 0.75f;
  static constexpr float TITLE_Y_NARROW = -347;
  static constexpr float TITLE_Y_RANGE = 198;
  static constexpr float TREES_WAIT = 6;
  static constexpr float TREE_SPEED_MIN = 0.1f;
  static constexpr float TREE_SPEED_MAX = 0.3f;
  static constexpr float TREE_DELAY_MIN = 0.05f;
  static constexpr float TREE_DELAY_MAX = 0.25f;
  static constexpr int BIRD_COUNT = 19;
  static constexpr float BIRD_DELAY = 0.5f;
  static constexpr float TITLE_DELAY = 1;
  static constexpr float TITLE_DURATION = 2;
  static constexpr float TITLE_STEP = 0.016f;
  static constexpr float BLINK_STEP = 0.1f;
  static constexpr float BLINK_DELAY = 0.1f;

  std::string_view TypeName() const override { return "LobbyManager"; }

  // Set in the scene.
  engine::Ref<Fader> fader;
  engine::Ref<flocking::FlockController> flock;
  engine::Ref<engine::RectTransform> title;
  engine::Ref<engine::RectTransform> line;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textTapToStart;
  engine::Ref<engine::GameObject> menu;
  engine::Ref<engine::GameObject> buttonRate;
  engine::Ref<engine::GameObject> buttonMenu;
  engine::Ref<engine::GameObject> ratePanel;
  engine::Ref<engine::Text> textSoundOnOff;
  engine::Ref<engine::Text> textMotion;  // the reduce-motion switch's caption
  std::vector<engine::Ref<RegionButton>> regions;  // left to right: the keyboard's way along them
  engine::Ref<CodeEntry> codeEntry;      // the "Enter code" panel
  engine::Ref<engine::Text> textUnkept;  // UNKEPT_NOTE, hidden until needed

  // Whether UNKEPT_NOTE has been shown in this run.
  static bool unkeptNoteShown;

  void Start() override;
  void Update() override;

  void RateButtonClicked();
  void CloseRateButtonClicked();
  void ConfirmRateButtonClicked();
  void MenuButtonClicked();
  void MenuCloseButtonClicked();
  void PrivacyButtonClicked();
  void SoundButtonClicked();
  // The reduce-motion switch (see ReduceMotion).
  void MotionButtonClicked();
  // The menu closes and the "Enter code" panel opens.
  void EnterCodeButtonClicked();
  // Fades over to the workshop.
  void WorkshopButtonClicked();
  // The scene's own way back (Escape, the browser's back): closes the code panel, else the
  // rate panel, else the menu.
  void Back();
  // Upright, sets the title's height by the screen's aspect (see ASPECT_NARROW); sideways the
  // screen's layout places it.
  void ReadjustTitlePosition();

 private:
  friend struct LobbyManagerTestAccess;

  bool TapCounts() const;
  // Enter or Space presses the region that has the focus, or starts as the tap does; ← and →
  // move the focus along the regions. Nothing from under an open panel.
  void PressKey(engine::KeyPress press);
  void FocusRegion(int index);
  void StartGame();
  void RefreshTextSoundOnOff();
  void RefreshTextMotion();
  engine::Routine StartLevelSequence();
  engine::Routine WorkshopSequence();
  engine::Routine TreesBlooming();
  engine::Routine TitleAnimationSequence();
  engine::Routine BlinkingTapToStartSequence();

  bool clicked = false;
  int focusedRegion = -1;  // none until an arrow
};
