/*
 * Turns the stored progress into a level the game can use and mends the store as it does so. A
 * missing key is an ordinary first run: level 1, with no warning and nothing written.
 */
#include "game/frontend/progress_reader.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"
#include "game/frontend/constant.h"

int ProgressReader::MaxUnlockedLevel(engine::Engine& engine) {
  static constexpr int FIRST = 1;
  engine::Preferences& prefs = engine.preferences();
  const std::string key = Constant::KEY_MAX_UNLOCKED_LV;
  if (!prefs.HasKey(key)) return FIRST;
  const std::string named = "Stored progress \"" + key + "\" ";
  // The type is checked before GetInt reads the value. Once the key is deleted, the next read
  // takes the quiet missing-key path.
  if (!prefs.HasInt(key)) {
    engine.log().Warning(named + "is not an integer: dropped it, level " + std::to_string(FIRST) + " is open");
    prefs.DeleteKey(key);
    prefs.Save();
    return FIRST;
  }
  const int stored = prefs.GetInt(key);
  // A stored 0 or -5 becomes 1, and a value above the maximum becomes the maximum.
  const int held = std::clamp(stored, FIRST, Constant::MAX_POSSIBLE_LV);
  if (held != stored) {
    engine.log().Warning(named + "was " + std::to_string(stored) + ", outside " + std::to_string(FIRST) + " to " +
                         std::to_string(Constant::MAX_POSSIBLE_LV) + ": it is " + std::to_string(held) + " now");
    prefs.SetInt(key, held);
    prefs.Save();
  }
  return held;
}

void ProgressReader::KeepAcrossCopies(engine::Preferences& preferences) {
  preferences.KeepHighest(Constant::KEY_MAX_UNLOCKED_LV);
}
