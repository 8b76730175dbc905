// The front end's way to the shared sound manager. The splash scene's companions create it at
// start-up; a scene run on its own in a test may have none, and then plays nothing.
//
//   FrontSound::Play(&SoundManager::PlaySoundButton);
//   if (SoundManager* sound = FrontSound::Live()) sound->RefreshVolume();
#pragma once
#include "game/audio/sound_manager.h"

struct FrontSound {
  static SoundManager* Live() { return SoundManager::Instance.Get(); }
  static void Play(void (SoundManager::*play)()) {
    if (SoundManager* sound = Live()) (sound->*play)();
  }
};
