// The player's levels, kept on the device: every level the player made, shared or opened,
// one store key per level ("made_level_" and its code) holding its last use, so copies of the
// game that share a store merge them key by key. The newest KEPT are kept; the rest, like a
// level the player deletes, are removed from the store, which is saved at once.
//
//   PlayerLevels levels(engine.preferences());
//   levels.Use("4K2W8QH3MT");                      // made, shared or opened now
//   for (const PlayerLevels::Entry& e : levels.List()) ...   // newest first
//   levels.Remove("4K2W8QH3MT");
//
// An entry that is not a code of a level (damaged, or written by a newer game) is left out of
// the list on its own; the others stay.
#pragma once
#include <string>
#include <vector>

namespace engine {
class Preferences;
}  // namespace engine

class PlayerLevels {
 public:
  static constexpr const char* KEY_PREFIX = "made_level_";
  static constexpr int KEPT = 20;

  struct Entry {
    std::string code;
    int lastUse = 0;  // higher is newer
  };

  explicit PlayerLevels(engine::Preferences& preferences) : preferences(preferences) {}

  // Newest first.
  std::vector<Entry> List() const;
  // The code is the newest level now; the oldest beyond KEPT go.
  void Use(const std::string& code);
  void Remove(const std::string& code);

 private:
  engine::Preferences& preferences;
};
