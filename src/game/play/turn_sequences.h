// The quarter turns of a level scene: the world turned smoothly over WORLD_ROT_TIME with the
// symbols glimmering, the selected piece turned in nine steps of ten degrees, with a call at
// its end for the win check. Each accepted turn clears `interactable` for its duration,
// counts itself and plays its sound.
//
//   manager.StartRoutine(TurnSequences::World(manager, -1));   // left: counter-clockwise
//   manager.StartRoutine(TurnSequences::Blink(manager));
//   manager.StartRoutine(TurnSequences::Piece(manager, 10, [&] { CheckIfWin(); }));   // right
//
// A turn started while `interactable` is false ends at once; the blink is not guarded.
#pragma once
#include <functional>

#include "engine/core/routine.h"

class PlayState;

struct TurnSequences {
  static constexpr float QUARTER_TURN = 90;
  static constexpr float PATH_STEP_ANGLE = 10;
  static constexpr float PATH_STEP_DELAY = 0.02f;
  static constexpr float SYMBOL_BLINK_ALPHA = 0.25f;
  static constexpr float SYMBOL_ALPHA_LIMIT = 0.5f;

  // `direction` -1 turns the world left (counter-clockwise seen from above), +1 right.
  static engine::Routine World(PlayState& manager, float direction);
  static engine::Routine Blink(PlayState& manager);
  // Steps of `stepDegrees` (-10 left, 10 right) until a quarter turn is done; then, with input
  // given back, `whenTurned`.
  static engine::Routine Piece(PlayState& manager, float stepDegrees, std::function<void()> whenTurned);
};
