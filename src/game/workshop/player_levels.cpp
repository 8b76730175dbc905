/*
 * Keeps the player's levels as one stored number per code, where a higher number means a later
 * use. Use and Remove write the store and save it; List reads it afresh on each call.
 */
#include "game/workshop/player_levels.h"

#include <algorithm>

#include "engine/services/preferences.h"
#include "game/level/level_code.h"

std::vector<PlayerLevels::Entry> PlayerLevels::List() const {
  std::vector<Entry> entries;
  const std::string prefix = KEY_PREFIX;
  for (const std::string& key : preferences.KeysStartingWith(prefix)) {
    const std::string code = key.substr(prefix.size());
    const int use = preferences.GetInt(key, 0);
    // A key counts only if its code is already in the form Clean gives.
    if (use <= 0 || LevelCode::Clean(code) != code || !LevelCode::Decode(code).problem.empty()) continue;
    entries.push_back({code, use});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.lastUse != b.lastUse ? a.lastUse > b.lastUse : a.code < b.code;
  });
  return entries;
}

void PlayerLevels::Use(const std::string& code) {
  std::vector<Entry> entries = List();
  const int newest = entries.empty() ? 0 : entries.front().lastUse;
  preferences.SetInt(KEY_PREFIX + code, newest + 1);
  std::erase_if(entries, [&](const Entry& e) { return e.code == code; });
  // `code` itself has left the list, so 19 others stay and those from index 19 on are deleted.
  for (std::size_t i = KEPT - 1; i < entries.size(); ++i) preferences.DeleteKey(KEY_PREFIX + entries[i].code);
  preferences.Save();
}

void PlayerLevels::Remove(const std::string& code) {
  preferences.DeleteKey(KEY_PREFIX + code);
  preferences.Save();
}
