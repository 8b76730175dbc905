/*
 * Stores the switch as an integer preference; an unset key reads as 0, which means off.
 */
#include "game/effects/reduce_motion.h"

#include "engine/engine.h"
#include "engine/services/preferences.h"

bool ReduceMotion::On(engine::Engine& engine) { return engine.preferences().GetInt(KEY_REDUCE_MOTION, 0) == 1; }

void ReduceMotion::Set(engine::Engine& engine, bool on) {
  engine.preferences().SetInt(KEY_REDUCE_MOTION, on ? 1 : 0);
  engine.preferences().Save();
}
