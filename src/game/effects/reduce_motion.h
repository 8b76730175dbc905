// The player's reduce-motion setting, kept in the preferences under KEY_REDUCE_MOTION (1 on,
// anything else off; off by default, so the game moves as designed). With it on, the effects
// that jolt or flash hold back: the camera does not shake, the celebration leaves out its white
// flash, and the blinking prompts pulse only softly instead of vanishing and returning.
//
//   if (ReduceMotion::On(engine())) ...      // read where the effect starts
//   ReduceMotion::Set(engine(), true);       // the lobby menu's switch; saved at once
#pragma once

namespace engine {
class Engine;
}  // namespace engine

struct ReduceMotion {
  static constexpr const char* KEY_REDUCE_MOTION = "key_reduce_motion";

  static bool On(engine::Engine& engine);
  static void Set(engine::Engine& engine, bool on);
};
