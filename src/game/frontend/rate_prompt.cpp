/*
 * Saves the answer before opening the store page, so it is kept even if the player never returns.
 */
#include "game/frontend/rate_prompt.h"

#include "game/frontend/front_sound.h"
#include "engine/services/preferences.h"

void RatePrompt::Confirm(engine::Engine& engine) {
  engine.preferences().SetInt(KEY_ALREADY_RATE, 1);
  engine.preferences().Save();
  engine.OpenBuiltInUrl(STORE_LINK);
  FrontSound::Play(&SoundManager::PlaySoundButton);
}
