/*
 * Runs the splash from its start to the next scene. Start sets the fader opaque before the
 * fade-out begins, then leaves the timing to StartLobbySequence, a routine that waits beside the
 * fade and the music.
 */
#include "game/frontend/splash_manager.h"

#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "game/activity/sdk_manager.h"
#include "game/frontend/constant.h"
#include "game/frontend/front_sound.h"
#include "game/frontend/level_selector_manager.h"
#include "game/play/game_manager.h"
#include "game/play/made_level.h"

void SplashManager::Start() {
  fader->SetOpaque();
  fader->StartFadeOut(FADE_OUT_SPEED);
  StartRoutine(StartLobbySequence());
  FrontSound::Play(&SoundManager::PlayBGM);
  if (Tidewren::SdkManager* reporter = Tidewren::SdkManager::Instance().Get()) reporter->SubmitAppOpenActivity();
}

engine::Routine SplashManager::StartLobbySequence() {
  co_await engine::WaitForSeconds(SHOW_SECONDS);
  co_await engine::WaitFor(fader->StartFadeIn(FADE_IN_SPEED));
  // Reached once the fade-in has ended; MadeLevel::current is read here, so a level set during the
  // wait counts.
  engine().LoadScene(MadeLevel::current ? LEVEL_SCENE : LOBBY_SCENE);
}

void SplashManager::ResetState() {
  engine::Preferences& prefs = engine().preferences();
  prefs.SetInt(GameManager::KEY_TUTORIAL_DONE, 0);
  prefs.Save();
  prefs.SetInt(LevelSelectorManager::KEY_ALREADY_RATE, 0);
  prefs.Save();
  prefs.SetInt(Constant::KEY_MAX_UNLOCKED_LV, 1);
  prefs.Save();
}
