// Progress constants shared by the level controller and the level selector.
//   prefs.GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1)   // highest unlocked level, 1 when absent
//   if (next <= Constant::MAX_POSSIBLE_LV) ...        // progress never passes this level
#pragma once

class Constant {
 public:
  Constant() = delete;

  // Preferences key of the highest unlocked level: the level the player may start next.
  // Must stay distinct from every other preferences key of the game.
  static constexpr const char* KEY_MAX_UNLOCKED_LV = "max_unlocked_lv";
  // The highest value the highest unlocked level can take.
  static constexpr int MAX_POSSIBLE_LV = 51;
};
