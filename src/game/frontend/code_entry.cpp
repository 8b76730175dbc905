/*
 * Runs a panel whose typed code opens a level. Show opens the engine's text line, Update mirrors
 * it into textTyped each frame, and Enter or the button both end in PlayButtonClicked. A refused
 * code only changes the message; an accepted one sets opening, which shuts out further input while
 * OpenSequence fades and loads the scene.
 */
#include "game/frontend/code_entry.h"

#include "engine/engine.h"
#include "engine/ui/text_input.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/panel_switch.h"
#include "game/workshop/level_opener.h"

namespace {

std::string InTwoLines(std::string text) {
  // Cuts at the space nearest the middle, the earlier one on a tie. With 40 characters and spaces
  // at 15 and 22 the middle is 20, so 22 wins (2 away against 5). Text without a space stays
  // whole.
  if (text.size() <= CodeEntry::LINE_CHARACTERS) return text;
  const std::size_t middle = text.size() / 2;
  const std::size_t before = text.rfind(' ', middle);
  const std::size_t after = text.find(' ', middle);
  std::size_t cut = before;
  if (cut == std::string::npos || (after != std::string::npos && after - middle < middle - before)) cut = after;
  if (cut != std::string::npos) text[cut] = '\n';
  return text;
}

}  // namespace

void CodeEntry::Show() {
  PanelSwitch::Set(panel, true);
  textMessage->text = PROMPT;
  textTyped->text.clear();
  engine().text().Open("", field->ScreenRect());
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

void CodeEntry::Hide() {
  if (!IsShown()) return;
  PanelSwitch::Set(panel, false);
  engine().text().Close();
  FrontSound::Play(&SoundManager::PlaySoundButton);
}

bool CodeEntry::IsShown() const { return PanelSwitch::IsShown(panel); }

void CodeEntry::PlayButtonClicked() {
  if (opening || !IsShown()) return;
  const std::string problem = LevelOpener::Open(engine(), engine().text().Text(), returnScene);
  if (!problem.empty()) {
    textMessage->text = InTwoLines(problem);
    FrontSound::Play(&SoundManager::PlaySoundButton);
    return;
  }
  // Set before the routine starts, so a second click or Enter during the fade returns at the top.
  opening = true;
  engine().text().Close();
  StartRoutine(OpenSequence());
}

void CodeEntry::Update() {
  if (!IsShown() || opening) return;
  const engine::TextInput& line = engine().text();
  textTyped->text = line.Text();
  if (line.SubmittedThisFrame()) PlayButtonClicked();
}

void CodeEntry::LateUpdate() {
  if (IsShown() && !opening) engine().text().Move(field->ScreenRect());
}

// A scene that goes with the panel open leaves no line open behind it.
void CodeEntry::OnDisable() {
  if (IsShown()) engine().text().Close();
}

engine::Routine CodeEntry::OpenSequence() {
  FrontSound::Play(&SoundManager::PlaySoundMagic1);
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  engine().LoadScene(LEVEL_SCENE);
}
