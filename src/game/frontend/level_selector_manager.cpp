/*
 * Runs the level selection scene: it reads the saved progress, gives each block its state, shows
 * one page of blocks at a time and leaves for a level or the lobby behind a fade. currentPageIndex
 * is the centre of it: LoadCurrentPage, FocusOnPage and the page keys all read it, so it has to be
 * set before they run. Touches reach CallbackHandler through the blocks' callbacks, and keys reach
 * the same place by pressing the focused block. Page turns, by button or key, meet in ShowPage.
 */
#include "game/frontend/level_selector_manager.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/view/camera.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/scene/scene.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/panel_switch.h"
#include "game/frontend/progress_reader.h"
#include "game/play/game_manager.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* b = button.Get()) b->interactable = interactable;
}

void Hide(const engine::Ref<engine::Button>& button) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(false);
}

}  // namespace

void LevelSelectorManager::Start() {
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  LoadMaxUnlockedLevel();
  RefreshLevelButtonStates();
  // Integer division picks the opening page: progress 23 gives page 2, progress 7 gives page 0.
  currentPageIndex = maxUnlockedLevel / 10;
  // Any page but the first blends in from the colour of the page before it, as if the player had
  // just turned to it.
  if (currentPageIndex != 0) ChangeBackground(currentPageIndex - 1, currentPageIndex);
  LoadCurrentPage();
  FocusOnPage(maxUnlockedLevel);
  if (AllCleared()) {
    if (engine::Text* caption = allClearedCaption.Get()) caption->text = ALL_CLEARED_TEXT;
  }
  if (showRatePanel && engine().preferences().GetInt(KEY_ALREADY_RATE, 0) != 1) {
    PanelSwitch::Set(ratePanel, true);
    // Cleared once the panel has opened, so the same request does not open it twice.
    showRatePanel = false;
  }
}

void LevelSelectorManager::Update() {
  if (engine().input().BackThisFrame()) Back();
  for (const engine::KeyPress& press : engine().keys().Presses()) PressKey(press);
}

// A panel over the page takes the touches that would reach a block; it takes the keys too.
void LevelSelectorManager::PressKey(engine::KeyPress press) {
  if (PanelSwitch::IsShown(panelComingSoon) || PanelSwitch::IsShown(ratePanel)) return;
  // The focus shows from the first key on: a player who only touches never sees it.
  if (!focusShown) {
    focusShown = true;
    // Draws the mark that was held back until now. The same key then still does its work: with the
    // focus on 5, a first press onwards marks 5 and moves straight to 6.
    FocusOnPage(focusedLevel);
  }
  const auto pageTurn = [this](const engine::Ref<engine::Button>& button, int towards) {
    const engine::Button* b = button.Get();
    // LoadCurrentPage makes these buttons interactable only where a page lies that way, so this
    // test also keeps the keys within the pages. Once GoToLobbySequence has hidden the buttons,
    // the page keys do nothing.
    if (b && b->interactable && b->gameObject().ActiveInHierarchy()) ShowPage(currentPageIndex + towards);
  };
  // The arrows along the trail walk it, those across it turn the page: the trail runs down an
  // upright screen and across a sideways one.
  const bool across = engine().screen().Sideways();
  const engine::Key back = across ? engine::Key::Left : engine::Key::Up;
  const engine::Key on = across ? engine::Key::Right : engine::Key::Down;
  const engine::Key pageBack = across ? engine::Key::Up : engine::Key::Left;
  const engine::Key pageOn = across ? engine::Key::Down : engine::Key::Right;
  if (press.key == back) {
    Focus(focusedLevel - 1);
  } else if (press.key == on) {
    Focus(focusedLevel + 1);
  } else if (press.key == pageBack) {
    pageTurn(buttonPrevious, -1);
  } else if (press.key == pageOn) {
    pageTurn(buttonNext, 1);
  } else if (press.key == engine::Key::Enter || press.key == engine::Key::Space) {
    if (LevelButton* button = ButtonOf(focusedLevel)) button->Press();
  }
}

LevelButton* LevelSelectorManager::ButtonOf(int level) const {
  for (const engine::Ref<LevelButton>& ref : levelButtons) {
    if (LevelButton* button = ref.Get(); button && button->levelNum == level) return button;
  }
  return nullptr;
}

void LevelSelectorManager::Focus(int level) {
  // Walking off either end of the trail finds no button, and the focus stays where it was.
  if (!ButtonOf(level)) return;
  const int page = PageOfLevel(level);
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  // ShowPage puts the focus on the new page's first level; the call after it moves it to the level
  // asked for, which matters when walking back onto a page from its far end.
  if (page != currentPageIndex) ShowPage(page);
  FocusOnPage(level);
}

void LevelSelectorManager::FocusOnPage(int level) {
  // A level that is on another page or has no button falls back to the first level of the current
  // page.
  if (PageOfLevel(level) != currentPageIndex || !ButtonOf(level)) level = FirstLevelOfPage(currentPageIndex);
  // The old mark goes before focusedLevel changes, since that number is the only record of which
  // block carries it.
  if (LevelButton* previous = ButtonOf(focusedLevel)) previous->SetFocused(false);
  focusedLevel = level;
  if (LevelButton* button = ButtonOf(level)) button->SetFocused(focusShown);
}

void LevelSelectorManager::LoadMaxUnlockedLevel() {
  maxUnlockedLevel = ProgressReader::MaxUnlockedLevel(engine());
}

void LevelSelectorManager::RefreshLevelButtonStates() {
  for (const engine::Ref<LevelButton>& ref : levelButtons) {
    LevelButton* button = ref.Get();
    if (!button) continue;
    // The callback holds a Ref instead of a bare this, so a press that comes after the manager has
    // gone finds null and does nothing.
    const engine::Ref<LevelSelectorManager> self = this;
    button->RegisterCallback([self](LevelButton& pressed) {
      if (LevelSelectorManager* manager = self.Get()) manager->CallbackHandler(pressed);
    });
    // With 12 as the highest unlocked level, 11 is cleared, 12 is open and 13 is locked.
    if (button->levelNum < maxUnlockedLevel) {
      button->Unlocked();
      button->SetCompleted();
    } else if (button->levelNum == maxUnlockedLevel) {
      button->Unlocked();
      if (InvitesPlay(*button)) button->DisplayEffect();
    } else {
      button->Locked();
    }
  }
}

void LevelSelectorManager::LoadCurrentPage() {
  // Pages switch before the loop below, because ResetFlock and DisplayEffect return at once on a
  // block that is not active in the hierarchy.
  for (std::size_t i = 0; i < pages.size(); ++i) PanelSwitch::Set(pages[i], static_cast<int>(i) == currentPageIndex);
  // The cast comes before the subtraction: with no pages the bound is -1, where an unsigned size
  // would wrap to a huge number.
  SetInteractable(buttonNext, currentPageIndex < static_cast<int>(pages.size()) - 1);
  SetInteractable(buttonPrevious, currentPageIndex > 0);
  for (const engine::Ref<LevelButton>& ref : levelButtons) {
    LevelButton* button = ref.Get();
    if (!button) continue;
    button->ResetFlock();
    if (button->levelNum == maxUnlockedLevel && InvitesPlay(*button)) button->DisplayEffect();
  }
}

bool LevelSelectorManager::InvitesPlay(const LevelButton& button) const {
  // Progress can reach a level beyond the last playable one. Its block is unlocked, but a press
  // only opens the coming soon panel, so it gets no ripples or blinking.
  return button.levelNum <= LAST_PLAYABLE_LV;
}

void LevelSelectorManager::ChangeBackground(int fromPage, int toPage) {
  // Two blends at once would both write the camera's colour each step, so the running one stops
  // first.
  if (cameraBackgroundChanging) StopRoutine(cameraBackgroundChanging);
  // An index outside pageColors is a scene fault; the background then stays as it is.
  const auto colour = [this](int page) -> const std::string* {
    return page >= 0 && page < static_cast<int>(pageColors.size()) ? &pageColors[page] : nullptr;
  };
  const std::string* from = colour(fromPage);
  const std::string* to = colour(toPage);
  if (!from || !to) {
    engine().log().Warning("LevelSelector: no page colour for page " + std::to_string(from ? toPage : fromPage));
    cameraBackgroundChanging = {};
    return;
  }
  cameraBackgroundChanging = StartRoutine(CameraBackgroundChangeSequence(*from, *to));
}

void LevelSelectorManager::NextPage() { ShowPage(currentPageIndex + 1); }
void LevelSelectorManager::PreviousePage() { ShowPage(currentPageIndex - 1); }

void LevelSelectorManager::ShowPage(int page) {
  // The old page is kept for the blend, since LoadCurrentPage needs currentPageIndex to be the new
  // one already. The page is not checked here: callers pass one that exists.
  const int from = currentPageIndex;
  currentPageIndex = page;
  LoadCurrentPage();
  ChangeBackground(from, page);
  FrontSound::Play(&SoundManager::PlaySoundButton);
  FocusOnPage(FirstLevelOfPage(page));
}

// The colours are taken by value because the routine outlives the call that starts it. They are
// stored without the leading #, and one that does not parse becomes the default colour.
engine::Routine LevelSelectorManager::CameraBackgroundChangeSequence(std::string startColorHex,
                                                                     std::string endColorHex) {
  const engine::Color s = engine::ParseHtmlColor("#" + startColorHex).value_or(engine::Color{});
  const engine::Color e = engine::ParseHtmlColor("#" + endColorHex).value_or(engine::Color{});
  const float t0 = engine().clock().time;
  float last = t0;
  // The test uses the time of the last step drawn, so the loop ends only after a step at or past
  // the full time. There the clamp makes f exactly 1, and the end colour is reached even when a
  // long frame jumps over the limit.
  while (last < t0 + BACKGROUND_TIME) {
    const float t = engine().clock().time;
    const float f = std::clamp((t - t0) / BACKGROUND_TIME, 0.0f, 1.0f);
    if (engine::Camera* camera = engine::Camera::Main(gameObject().scene())) {
      // Weighted this way the blend lands exactly on S at 0 and on E at 1.
      camera->backgroundColor = {s.r * (1 - f) + e.r * f, s.g * (1 - f) + e.g * f, s.b * (1 - f) + e.b * f,
                                 s.a * (1 - f) + e.a * f};
    }
    last = t;
    co_await engine::WaitForSeconds(BACKGROUND_STEP);
  }
}

void LevelSelectorManager::CallbackHandler(LevelButton& button) {
  if (button.levelNum <= LAST_PLAYABLE_LV) {
    StartRoutine(StartLevelSequence(button.levelNum, button.targetSceneName));
  } else {
    PanelSwitch::Set(panelComingSoon, true);
    FrontSound::Play(&SoundManager::PlaySoundButton);
  }
}

engine::Routine LevelSelectorManager::StartLevelSequence(int levelNum, std::string sceneName) {
  // Static, so the number outlasts this scene and can be read after the load. The scene name is a
  // copy, independent of the pressed button.
  GameManager::levelNum = levelNum;
  co_await engine::WaitForSeconds(LEVEL_START_DELAY);
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(sceneName);
}

void LevelSelectorManager::GoToLobby() { StartRoutine(GoToLobbySequence()); }

engine::Routine LevelSelectorManager::GoToLobbySequence() {
  FrontSound::Play(&SoundManager::PlaySoundMagic1);
  Hide(buttonNext);
  // Back goes to the lobby only while this button is active, so hiding it also keeps a second back
  // from starting this routine again during the fade.
  Hide(buttonHome);
  Hide(buttonPrevious);
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(LOBBY_SCENE);
}

void LevelSelectorManager::CloseRateButtonClicked() {
  PanelSwitch::Set(ratePanel, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LevelSelectorManager::ConfirmRateButtonClicked() { RatePrompt::Confirm(engine()); }

void LevelSelectorManager::CloseComingSoonPanel() {
  PanelSwitch::Set(panelComingSoon, false);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void LevelSelectorManager::Back() {
  // One back undoes one thing: an open panel closes first, and only with both closed does it leave
  // the scene.
  if (PanelSwitch::IsShown(panelComingSoon)) {
    CloseComingSoonPanel();
  } else if (PanelSwitch::IsShown(ratePanel)) {
    CloseRateButtonClicked();
  } else if (const engine::Button* home = buttonHome.Get(); home && home->gameObject().ActiveSelf()) {
    GoToLobby();
  }
}
