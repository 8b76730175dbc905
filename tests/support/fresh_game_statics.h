// The game's statics (the level number, the singletons' Instance) back to their start values
// when made and again when gone, so one test's game state never reaches the next. As a first
// base or member it outlives the harness beside it: the reset on the way out comes after the
// scene is torn down.
#pragma once
#include "game/game_registry.h"

namespace test_support {

struct FreshGameStatics {
  FreshGameStatics() { ResetGameStatics(); }
  ~FreshGameStatics() { ResetGameStatics(); }
  FreshGameStatics(const FreshGameStatics&) = delete;
};

}  // namespace test_support
