/*
 * Runs the title screen. Start launches three independent routines beside the opening fade: trees
 * and birds, the title, and the blinking prompt. Update then polls for the way back, a tap and key
 * presses. The two ways out that fade, StartGame and WorkshopButtonClicked, share the flag
 * clicked, so the first one wins and the other does nothing. The panel handlers show and hide
 * objects through PanelSwitch, and Back goes through the same close handlers as the buttons.
 */
#include "game/frontend/lobby_manager.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"
#include "game/activity/service_settings.h"
#include "game/effects/reduce_motion.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/panel_switch.h"
#include "game/frontend/region_button.h"
#include "game/theme/tree.h"

namespace {

void SetAlpha(const engine::Ref<engine::Text>& text, float alpha) {
  if (engine::Text* t = text.Get()) t->color = t->color.WithAlpha(alpha);
}

}  // namespace

// Static, so it outlives the component: a second lobby in the same run finds it true and leaves
// the note hidden.
bool LobbyManager::unkeptNoteShown = false;

void LobbyManager::Start() {
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  clicked = false;
  ReadjustTitlePosition();
  StartRoutine(TreesBlooming());
  StartRoutine(TitleAnimationSequence());
  StartRoutine(BlinkingTapToStartSequence());
  if (SoundManager* sound = FrontSound::Live()) sound->RefreshVolume();
  RefreshTextSoundOnOff();
  RefreshTextMotion();
  if (!unkeptNoteShown && !engine().preferences().WillBeKept()) {
    unkeptNoteShown = true;
    if (engine::Text* note = textUnkept.Get()) note->gameObject().SetActive(true);
  }
}

void LobbyManager::ReadjustTitlePosition() {
  const engine::Screen& screen = engine().screen();
  if (screen.Sideways()) return;
  const float r = std::clamp(static_cast<float>(screen.width) / static_cast<float>(screen.height), ASPECT_NARROW,
                             ASPECT_WIDE);
  // Maps the clamped aspect linearly to a height: a 1080 x 1920 screen has r = 0.5625, so y =
  // 0.1025 / 0.29 * 198 - 347, about -277. The clamp keeps y between -347 and -149.
  if (engine::RectTransform* rect = title.Get()) {
    rect->anchoredPosition.y = (r - ASPECT_NARROW) / (ASPECT_WIDE - ASPECT_NARROW) * TITLE_Y_RANGE + TITLE_Y_NARROW;
  }
}

// A locked stone answers its press itself; it must not start the game as well.
bool LobbyManager::TapCounts() const {
  if (RegionButton::PressIsOnLockedRegion(gameObject().scene())) return false;
  const engine::PointerInput& input = engine().input();
  const std::vector<engine::Touch>& touches = input.Touches();
  // A touch that has just begun is judged by its own finger alone; the primary pointer below is
  // asked only when there is no such touch.
  if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) {
    return !input.IsOverUI(touches.front().fingerId);
  }
  return input.PrimaryDownThisFrame() && !input.IsOverUI(engine::PointerInput::PRIMARY_FINGER);
}

void LobbyManager::Update() {
  if (engine().input().BackThisFrame()) Back();
  // Once a way out is under way, taps and keys are ignored, while the way back above is still
  // answered.
  if (clicked) return;
  if (TapCounts()) {
    StartGame();
    return;
  }
  for (const engine::KeyPress& press : engine().keys().Presses()) PressKey(press);
}

void LobbyManager::StartGame() {
  // PressKey can call this twice in one frame, for Enter and Space together; the second call must
  // not start a second fade and load.
  if (clicked) return;
  clicked = true;
  StartRoutine(StartLevelSequence());
}

void LobbyManager::PressKey(engine::KeyPress press) {
  if (PanelSwitch::IsShown(ratePanel) || PanelSwitch::IsShown(menu)) return;
  const int count = static_cast<int>(regions.size());
  switch (press.key) {
    case engine::Key::Left:
      // With no focus yet (-1), Left picks the last region and Right the first, since -1 + 1 = 0.
      // At the ends the index becomes -1 or count, which FocusRegion refuses, so the focus stays
      // put and does not wrap.
      FocusRegion(focusedRegion < 0 ? count - 1 : focusedRegion - 1);
      return;
    case engine::Key::Right:
      FocusRegion(focusedRegion + 1);
      return;
    case engine::Key::Enter:
    case engine::Key::Space:
      if (focusedRegion >= 0) {
        // FocusRegion stores an index only after its range check, so this one is valid as long as
        // regions does not shrink.
        if (RegionButton* region = regions[static_cast<std::size_t>(focusedRegion)].Get()) region->Press();
      } else {
        StartGame();
      }
      return;
    default:
      return;
  }
}

void LobbyManager::FocusRegion(int index) {
  if (index < 0 || index >= static_cast<int>(regions.size())) return;
  // Each region is told its state, not just the new one, which clears the mark of the region that
  // had the focus before.
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (RegionButton* region = regions[i].Get()) region->SetFocused(static_cast<int>(i) == index);
  }
  focusedRegion = index;
}

engine::Routine LobbyManager::StartLevelSequence() {
  FrontSound::Play(&SoundManager::PlaySoundMagic1);
  // The load waits for the fade to finish, so the scene changes behind the full cover.
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(SELECTOR_SCENE);
}

engine::Routine LobbyManager::TreesBlooming() {
  // Held as Refs because the routine sleeps between uses: a tree destroyed meanwhile reads as null
  // and is skipped below. The Growing loop needs no such check, as nothing is awaited before it.
  std::vector<engine::Ref<Tree>> trees;
  for (Tree* tree : gameObject().scene().FindAll<Tree>()) trees.emplace_back(tree);
  for (const engine::Ref<Tree>& tree : trees) tree->Growing();
  co_await engine::WaitForSeconds(TREES_WAIT);
  for (const engine::Ref<Tree>& tree : trees) {
    if (Tree* t = tree.Get()) t->Alive(engine().random().Range(TREE_SPEED_MIN, TREE_SPEED_MAX));
    // A random pause after each tree staggers the blooming: ten trees take 0.5 to 2.5 seconds in
    // all.
    co_await engine::WaitForSeconds(engine().random().Range(TREE_DELAY_MIN, TREE_DELAY_MAX));
  }
  flocking::FlockController* birds = flock.Get();
  if (birds) birds->SetBirdCount(0);
  co_await engine::WaitForSeconds(BIRD_DELAY);
  for (int k = 1; k <= BIRD_COUNT; ++k) {
    // Fetched anew after each wait, since the flock may have gone. The count rises by one every
    // half second, so the nineteenth bird comes 9.5 seconds after the count was set to 0.
    if ((birds = flock.Get())) birds->SetBirdCount(k);
    co_await engine::WaitForSeconds(BIRD_DELAY);
  }
}

engine::Routine LobbyManager::TitleAnimationSequence() {
  SetAlpha(textTitle, 0);
  if (engine::RectTransform* rect = line.Get()) rect->transform().localScale = {0, 1, 1};
  co_await engine::WaitForSeconds(TITLE_DELAY);
  const float t0 = engine().clock().time;
  float last = t0;
  // Tests the time of the last step drawn, not the present, so one step at or past the end is
  // still drawn. After a step at 1.99 s (f = 0.995) another follows at about 2.006 s (f = 1.003);
  // without it the title could stay slightly transparent.
  while (last < t0 + TITLE_DURATION) {
    const float t = engine().clock().time;
    const float f = (t - t0) / TITLE_DURATION;
    SetAlpha(textTitle, f);
    if (engine::RectTransform* rect = line.Get()) rect->transform().localScale = {f, 1, 1};
    last = t;
    co_await engine::WaitForSeconds(TITLE_STEP);
  }
}

// With reduced motion the prompt pulses in its upper half and never vanishes.
engine::Routine LobbyManager::BlinkingTapToStartSequence() {
  // Read once, when the routine starts: a later press of the motion switch reaches the pulse at
  // the next Start.
  const float low = ReduceMotion::On(engine()) ? 0.5f : 0;
  SetAlpha(textTapToStart, low);
  float a = low;
  float d = 1;
  while (true) {
    a += BLINK_STEP * d;
    // Turns only when heading towards the bound it has reached. Without the test of d, a value
    // still at or past a bound after the turn would flip the direction again and could stick
    // there.
    if ((d > 0 && a >= 1) || (d < 0 && a <= low)) d = -d;
    SetAlpha(textTapToStart, a);
    co_await engine::WaitForSeconds(BLINK_DELAY);
  }
}

void LobbyManager::RateButtonClicked() {
  PanelSwitch::Set(ratePanel, true);
  PanelSwitch::Set(menu, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LobbyManager::CloseRateButtonClicked() {
  PanelSwitch::Set(ratePanel, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LobbyManager::ConfirmRateButtonClicked() { RatePrompt::Confirm(engine()); }

void LobbyManager::MenuButtonClicked() {
  // The menu and rate buttons stay hidden while the menu is open. Closing the menu by its own
  // button or through EnterCodeButtonClicked brings them back; another way of closing it must do
  // the same.
  PanelSwitch::Set(buttonMenu, false);
  PanelSwitch::Set(buttonRate, false);
  PanelSwitch::Set(menu, true);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LobbyManager::MenuCloseButtonClicked() {
  PanelSwitch::Set(buttonMenu, true);
  PanelSwitch::Set(buttonRate, true);
  PanelSwitch::Set(menu, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LobbyManager::PrivacyButtonClicked() {
  engine().OpenUrl(ServiceSettings::PrivacyPage(engine().settings()));
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LobbyManager::SoundButtonClicked() {
  if (SoundManager* sound = FrontSound::Live()) {
    sound->ToggleVolume();
    sound->RefreshVolume();
    sound->PlaySoundButton();
  }
  RefreshTextSoundOnOff();
}

void LobbyManager::MotionButtonClicked() {
  ReduceMotion::Set(engine(), !ReduceMotion::On(engine()));
  if (SoundManager* sound = FrontSound::Live()) sound->PlaySoundButton();
  RefreshTextMotion();
}

void LobbyManager::RefreshTextMotion() {
  if (engine::Text* caption = textMotion.Get()) {
    caption->text = ReduceMotion::On(engine()) ? MOTION_REDUCED_CAPTION : MOTION_FULL_CAPTION;
  }
}

void LobbyManager::RefreshTextSoundOnOff() {
  const SoundManager* sound = FrontSound::Live();
  // With no live sound manager the caption reads as on.
  const bool on = !sound || sound->VolumeIsOn();
  if (engine::Text* caption = textSoundOnOff.Get()) caption->text = on ? SOUND_ON_CAPTION : SOUND_OFF_CAPTION;
}

void LobbyManager::EnterCodeButtonClicked() {
  PanelSwitch::Set(buttonMenu, true);
  PanelSwitch::Set(buttonRate, true);
  PanelSwitch::Set(menu, false);
  if (CodeEntry* entry = codeEntry.Get()) entry->Show();
}

void LobbyManager::WorkshopButtonClicked() {
  if (clicked) return;
  clicked = true;
  StartRoutine(WorkshopSequence());
}

engine::Routine LobbyManager::WorkshopSequence() {
  FrontSound::Play(&SoundManager::PlaySoundButton);
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(WORKSHOP_SCENE);
}

// Closes at most one layer per call, the code panel first, and does nothing when none is open.
void LobbyManager::Back() {
  CodeEntry* entry = codeEntry.Get();
  if (entry && entry->IsShown()) {
    entry->Hide();
  } else if (PanelSwitch::IsShown(ratePanel)) {
    CloseRateButtonClicked();
  } else if (PanelSwitch::IsShown(menu)) {
    MenuCloseButtonClicked();
  }
}
