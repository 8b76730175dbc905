// The rate prompt that the lobby and the level selector both offer: its stored answer and the
// store page it leads to.
//
//   RatePrompt::Confirm(engine());              // stores "already_rated" = 1, opens the store
//   if (prefs.GetInt(RatePrompt::KEY_ALREADY_RATE, 0) != 1) ...
#pragma once
#include "engine/engine.h"

struct RatePrompt {
  static constexpr const char* KEY_ALREADY_RATE = "already_rated";
  static constexpr const char* STORE_LINK = "market://details?id=co.tidewren.mossgate";

  // Remembers the rating for good, opens the store page and clicks. The panel stays up.
  static void Confirm(engine::Engine& engine);
};
